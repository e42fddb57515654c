/*
 * Fills a BridgeIo with the real dialogs, host name, date, file check and command shell; displayIo
 * and probeMs keep the defaults of the struct.
 */
#include "bridge/bridge_io.h"

#include <QFileDialog>
#include <QSysInfo>

#include "bridge/ko_data.h"
#include "platform/command_shell.h"
#include "platform/window_owner.h"

namespace bridge {

BridgeIo BridgeIo::system() {
    BridgeIo io;
    // The owner window is looked up at each call, not when system() runs. Cancelling yields a null
    // string, which counts as empty.
    io.chooseOpenFile = [](const QString& title) {
        return QFileDialog::getOpenFileName(platform::ownerWindow(), title, QString(),
                                            QStringLiteral("DBF (*.dbf *.DBF)"));
    };
    io.chooseSaveFile = [](const QString& title, const QString& proposed) {
        return QFileDialog::getSaveFileName(platform::ownerWindow(), title, proposed,
                                            QStringLiteral("dbf (*.dbf *.DBF)"));
    };
    // The host name is the machine part of the system's network identification.
    io.machineName = [] { return QSysInfo::machineHostName(); };
    io.today = [] { return QDate::currentDate(); };
    io.heldByOther = fileHeld;
    io.startCommandShell = [] { return platform::startCommandShell(); };
    return io;
}

}  // namespace bridge
