#include "store/file_names.h"

#include <QFile>
#include <algorithm>
#include <string>
#include <type_traits>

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

}  // namespace store
