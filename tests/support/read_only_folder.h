#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryFile>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// A folder that refuses writes for real, as a folder on a medium mounted read-only does: its
// files can be read, but none can be made, replaced or deleted. Where the process may mount (as
// root), the folder is bound read-only onto itself in a mount namespace of the calling thread's
// own, which nothing outside the process sees; otherwise, for a process that is not root, its
// mode takes away the right to write. Neither is open to root without the right to mount:
// why() then tells so. The folder is writable again when the object goes.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(QString path) : path_(std::move(path)) {
#ifdef Q_OS_LINUX
        const QByteArray p = QFile::encodeName(path_);
        if (unshare(CLONE_NEWNS) == 0 &&
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount(p.constData(), p.constData(), nullptr, MS_BIND, nullptr) == 0) {
            mounted_ = true;
            if (mount(nullptr, p.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
                0) {
                how_ = QStringLiteral("read-only bind mount");
            }
        } else if (geteuid() != 0 && chmod(p.constData(), 0555) == 0) {
            moded_ = true;
            how_ = QStringLiteral("folder mode 0555");
        }
#endif
        if (how_.isEmpty()) {
            why_ = QStringLiteral("no read-only folder: the process may not mount and is root");
        } else if (takesFiles()) {
            why_ = how_ + QStringLiteral(" still takes new files");
            how_.clear();
        }
    }
    ~ReadOnlyFolder() {
#ifdef Q_OS_LINUX
        const QByteArray p = QFile::encodeName(path_);
        if (mounted_) umount2(p.constData(), MNT_DETACH);
        if (moded_) chmod(p.constData(), 0755);
#endif
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ok() const {
        return !how_.isEmpty();
    }
    const QString& how() const {
        return how_;
    }
    const QString& why() const {
        return why_;
    }

  private:
    bool takesFiles() const {
        QTemporaryFile probe(QDir(path_).filePath(QStringLiteral("probe_XXXXXX")));
        return probe.open();
    }

    QString path_;
    QString how_;
    QString why_;
    bool mounted_ = false;
    bool moded_ = false;
};
