#pragma once

#include <QString>
#include <filesystem>

// The names of the files of a folder, without Qt's file information for each entry: a save
// looks through the working folder each time, and the folder holds a table for every group.
namespace store {

// Hands the name of each entry of the folder that is no folder (a file, a link to one, a
// broken link) to visit, in the order the system lists them, until visit returns true.
// A folder that cannot be read has no names.
template <typename Visit>
void eachFileName(const QString& dir, Visit visit);

QString fileNameOf(const std::filesystem::path& path);
std::filesystem::path fsPath(const QString& path);

template <typename Visit>
void eachFileName(const QString& dir, Visit visit) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(fsPath(dir), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        if (visit(fileNameOf(it->path()))) return;
    }
}

}  // namespace store
