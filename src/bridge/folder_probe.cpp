/*
 * Answers whether a folder or file exists without letting a slow file system hold the caller
 * longer than a set time. Both look-ups hand their work to answersWithin, which runs it on a
 * separate thread, so a false result can mean either absent or too late.
 */
#include "bridge/folder_probe.h"

#include <QFileInfo>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "platform/path_map.h"
#include "store/work_folder.h"

namespace bridge {

bool answersWithin(std::function<bool()> lookUp, int ms) {
    // The thread shares ownership of the promise, so a late answer still has a place to go after
    // the caller has left.
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> result = answer->get_future();
    // Detached: a thread stuck in the file system must not be waited for, neither here nor when
    // the future goes.
    std::thread([answer, lookUp = std::move(lookUp)] {
        // An exception leaving a thread function would end the whole program, so a failed look-up
        // counts as false.
        try {
            answer->set_value(lookUp());
        } catch (...) {
            answer->set_value(false);
        }
    }).detach();
    if (result.wait_for(std::chrono::milliseconds(ms)) != std::future_status::ready) return false;
    return result.get();
}

bool folderExists(const QString& windowsFolder, int ms) {
    if (windowsFolder.trimmed().isEmpty()) return false;
    // The path is mapped inside the look-up as well, so that time counts against ms too. The
    // folder text is captured by copy because the thread may outlive this call.
    return answersWithin(
        [windowsFolder] { return QFileInfo(platform::existingLocalPath(windowsFolder)).isDir(); },
        ms);
}

bool fileExists(const QString& windowsFolder, const QString& fileName, int ms) {
    if (windowsFolder.trimmed().isEmpty()) return false;
    return answersWithin(
        [windowsFolder, fileName] {
            const QString dir = platform::existingLocalPath(windowsFolder);
            return QFileInfo(dir).isDir() && store::WorkFolder(dir).exists(fileName);
        },
        ms);
}

}  // namespace bridge
