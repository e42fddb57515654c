#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "bridge/draw_save.h"
#include "shell/display_feed.h"

// What the bridge window asks of the machine: file dialogs, this computer's network name, the
// day, whether the other program holds a file, the command shell. Tests put their own parts in
// place, so that no dialog waits and no terminal opens.
namespace bridge {

struct BridgeIo {
    // The file-open dialog for DBF files; the picked file (a path of this machine), empty when
    // the operator cancels.
    std::function<QString(const QString& title)> chooseOpenFile;
    // The save dialog of a draw copy.
    SaveChooser chooseSaveFile;
    // This computer's network name; empty when the system tells none.
    std::function<QString()> machineName;
    std::function<QDate()> today;
    // Whether the knock-out program holds the file (a path of this machine) open.
    std::function<bool(const QString& path)> heldByOther;
    // Starts the command shell beside the program; false when there is none.
    std::function<bool()> startCommandShell;
    // The display copy of the path.
    shell::DisplayIo displayIo;
    // How long a look-up in the knock-out program's folder may take.
    int probeMs = 3000;

    // The machine's own parts.
    static BridgeIo system();
};

}  // namespace bridge
