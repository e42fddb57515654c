#pragma once

#include <QString>
#include <filesystem>
#include <functional>

// The names of the files of a folder, without Qt's file information for each entry: a save
// looks through the working folder, and the folder holds a table for every group.
namespace store {

// Hands the name of each entry of the folder that is no folder (a file, a link to one, a
// broken link) to visit, in the order the system lists them, until visit returns true.
// A folder that cannot be read has no names.
template <typename Visit>
void eachFileName(const QString& dir, Visit visit);

QString fileNameOf(const std::filesystem::path& path);
std::filesystem::path fsPath(const QString& path);

// The system's own listing where there is one: the standard library's makes a whole path of
// each entry, which costs more than the listing itself.
bool eachFileNameNative(const QString& dir, const std::function<bool(const QString&)>& visit);

template <typename Visit>
void eachFileName(const QString& dir, Visit visit) {
    if (eachFileNameNative(dir, visit)) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(fsPath(dir), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        if (visit(fileNameOf(it->path()))) return;
    }
}

}  // namespace store
