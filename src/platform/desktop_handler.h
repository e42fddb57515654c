#pragma once

#include <QString>

namespace platform {

// Whether the desktop has a program for files of this file's kind. On Windows and macOS the
// desktop's opener itself fails when there is none, so this is always true there. On the free
// desktops the opener only starts xdg-open, which reports nothing back, so the desktop's
// default application for the file's MIME type is asked for (xdg-mime); no answer, or no
// xdg-mime at all, means no program.
bool desktopHandlerExists(const QString& path);

}  // namespace platform
