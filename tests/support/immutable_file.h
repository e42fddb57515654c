#pragma once

#include <QProcess>
#include <QString>

// Makes a file unchangeable for its lifetime (the file system's immutable mark, which holds even
// for the superuser), so that a test can see what a save does when the old file cannot be
// replaced, as when another program holds it open. active() is false where the mark cannot be
// set; such tests skip.
class ImmutableFile {
  public:
    explicit ImmutableFile(QString path) : path_(std::move(path)) { active_ = run("+i"); }
    ~ImmutableFile() {
        if (active_) run("-i");
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool active() const { return active_; }

  private:
    bool run(const char* flag) const {
        QProcess p;
        p.start(QStringLiteral("chattr"), {QLatin1String(flag), path_});
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit &&
               p.exitCode() == 0;
    }

    QString path_;
    bool active_ = false;
};
