#include "store/file_names.h"

#include <QFile>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace store {

namespace {

// A native text of the system, char on most systems, wchar_t on some.
template <typename Unit>
QString decoded(const std::basic_string<Unit>& native, std::size_t at) {
    if constexpr (std::is_same_v<Unit, char>) {
        const QByteArrayView name(native.data() + at, qsizetype(native.size() - at));
        // ASCII, as nearly every name is, reads the same in every code page of file names.
        if (std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; }))
            return QString::fromLatin1(name);
        return QFile::decodeName(name.toByteArray());
    } else
        return QString::fromStdWString(native.substr(at));
}

template <typename Unit>
std::filesystem::path encoded(const QString& path) {
    if constexpr (std::is_same_v<Unit, char>)
        return std::filesystem::path(QFile::encodeName(path).toStdString());
    else
        return std::filesystem::path(path.toStdWString());
}

}  // namespace

QString fileNameOf(const std::filesystem::path& path) {
    using Unit = std::filesystem::path::value_type;
    const auto& native = path.native();
    // The name is what follows the last separator of the native text.
    auto at = native.size();
    while (at > 0 && native[at - 1] != Unit('/') &&
           native[at - 1] != std::filesystem::path::preferred_separator)
        --at;
    return decoded(native, at);
}

std::filesystem::path fsPath(const QString& path) {
    return encoded<std::filesystem::path::value_type>(path);
}

bool eachFileNameNative(const QString& dir, const std::function<bool(const QString&)>& visit) {
#ifdef Q_OS_UNIX
    DIR* folder = opendir(QFile::encodeName(dir).constData());
    // Not readable here: the standard library's listing answers as it does.
    if (!folder) return false;
    while (const dirent* e = readdir(folder)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (e->d_type == DT_DIR) continue;
        // A link counts by what it points to (a broken link as a file), as does an entry whose
        // kind the system does not say.
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(dirfd(folder), e->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode)) continue;
        }
        if (visit(decoded(std::string(e->d_name), 0))) break;
    }
    closedir(folder);
    return true;
#else
    Q_UNUSED(dir);
    Q_UNUSED(visit);
    return false;
#endif
}

}  // namespace store
