/*
 * Makes writes fail through the system itself, either on a small mounted medium that is filled up
 * or under a lowered file size limit. Each constructor notes whether its system call worked, and
 * the destructor takes back the mount or the limit only then.
 */
#include "support/full_medium.h"

#include <QFile>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

SmallMedium::SmallMedium() : path_(dir_.path()) {
    const QByteArray target = QFile::encodeName(path_);
    mounted_ = dir_.isValid() &&
               ::mount("tmpfs", target.constData(), "tmpfs", 0, "size=1m,mode=0755") == 0;
}

SmallMedium::~SmallMedium() {
    // Detaching works even while a file on the medium is still open. It runs before dir_ is
    // destroyed and removes the folder.
    if (mounted_) ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
}

void SmallMedium::fill(qint64 room) const {
    // Without buffering, so that each write meets the medium at once.
    QFile filler(file(QStringLiteral("filler.bin")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {
    }
    filler.close();
    if (room > 0) filler.resize(qMax<qint64>(0, filler.size() - room));
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    // Beyond the limit the system would end the process; ignored, the write fails instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit lim{};
    if (getrlimit(RLIMIT_FSIZE, &lim) != 0) return;
    old_ = lim.rlim_cur;
    // Only the soft limit changes, so it can be raised again without privilege.
    lim.rlim_cur = static_cast<rlim_t>(bytes);
    set_ = setrlimit(RLIMIT_FSIZE, &lim) == 0;
}

FileSizeLimit::~FileSizeLimit() {
    if (!set_) return;
    rlimit lim{};
    getrlimit(RLIMIT_FSIZE, &lim);
    lim.rlim_cur = static_cast<rlim_t>(old_);
    setrlimit(RLIMIT_FSIZE, &lim);
}
