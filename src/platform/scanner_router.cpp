/*
 * Keeps one receiver per window name and delivers scanned codes to it. Enrolling, withdrawing and
 * handing over all start with the same case-blind search, and a hand-over activates the window
 * before it handles the code.
 */
#include "platform/scanner_router.h"

#include <algorithm>

namespace platform {

std::vector<ScannerRouter::Entry>::iterator ScannerRouter::find(const QString& name) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

void ScannerRouter::enroll(const QString& windowName, Receiver receiver) {
    const auto it = find(windowName);
    // Replacing in place keeps names unique, so the first match is the only one.
    if (it != entries_.end())
        it->receiver = std::move(receiver);
    else
        entries_.push_back({windowName, std::move(receiver)});
}

void ScannerRouter::withdraw(const QString& windowName, const void* owner) {
    const auto it = find(windowName);
    // If a new window has taken the name before the old one withdraws, the owners differ and the
    // new enrolment stays.
    if (it != entries_.end() && (!owner || it->receiver.owner == owner)) entries_.erase(it);
}

bool ScannerRouter::isEnrolled(const QString& windowName) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.name.compare(windowName, Qt::CaseInsensitive) == 0;
    });
}

bool ScannerRouter::handOver(const QString& windowName, const QString& code) {
    const auto it = find(windowName);
    if (it == entries_.end()) return false;
    // A copy: activating or handling may enroll or withdraw windows.
    const Receiver r = it->receiver;
    // Either function may be empty and is then skipped; the result is still true, since a window
    // was enrolled.
    if (r.activate) r.activate();
    if (r.handle) r.handle(code);
    return true;
}

ScannerRouter& scannerRouter() {
    static ScannerRouter router;
    return router;
}

}  // namespace platform
