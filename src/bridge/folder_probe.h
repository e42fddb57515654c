#pragma once

#include <QString>
#include <functional>

// Look-ups in the knock-out program's folder, which may lie on another PC: an unreachable network
// path can keep the file system busy for a long time, so no look-up there may hold the window.
namespace bridge {

// How long a look-up may take before its folder counts as missing.
inline constexpr int kProbeMs = 3000;

// Runs the look-up on a thread of its own and waits at most ms for it. A look-up that takes
// longer counts as false and is left to end by itself.
bool answersWithin(std::function<bool()> lookUp, int ms);

// Whether the folder (Windows form) exists, answered within ms.
bool folderExists(const QString& windowsFolder, int ms = kProbeMs);
// Whether the folder holds a file of that name in any letter case, answered within ms.
bool fileExists(const QString& windowsFolder, const QString& fileName, int ms = kProbeMs);

}  // namespace bridge
