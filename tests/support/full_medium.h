#pragma once

#include <QString>
#include <QTemporaryDir>

// A real small file system that fills up: a 1 MB tmpfs mounted on a fresh folder for the test's
// lifetime and unmounted again when the test ends, also when it fails. mounted() is false where
// mounting is not allowed (not the superuser, no tmpfs); such tests skip.
class SmallMedium {
  public:
    SmallMedium();
    ~SmallMedium();
    SmallMedium(const SmallMedium&) = delete;
    SmallMedium& operator=(const SmallMedium&) = delete;

    bool mounted() const { return mounted_; }
    const QString& path() const { return path_; }
    QString file(const QString& name) const { return path_ + u'/' + name; }
    // Writes a filler file until the medium refuses more, leaving at most `room` bytes free.
    void fill(qint64 room = 0) const;

  private:
    QTemporaryDir dir_;
    QString path_;
    bool mounted_ = false;
};

// Every file this process writes may hold at most `bytes` bytes while the limit stands; a write
// beyond fails as on a full medium, without any privilege. What is written below the buffer of
// a file object fails only when it is flushed, which is the fault a full medium shows.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    unsigned long long old_ = 0;
    bool set_ = false;
};
