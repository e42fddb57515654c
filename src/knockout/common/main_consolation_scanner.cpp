// The scanner's decisions on a code carried out, as both main and consolation windows do it:
// each window brings the scanned draw into view and keeps its rule of the timer's restart.
#include <QTimer>

#include "knockout/common/main_consolation_window.h"
#include "knockout/output/main_consolation_scan.h"
#include "platform/messages.h"

namespace knockout {

void MainConsolationWindow::scanned(const QString& code) {
    barCodeValue_ = code;
    const output::MainConsolationScan s =
        output::decideMainConsolationScan(code, scanSystem(), bracket(), openOccupancy());
    closeOccupancy();
    if (s.action == output::MainConsolationScan::Action::HandOver) {
        // The other window owns the scanner now and takes the next scans.
        const auto notice = output::handOverScan(scanSystem(), code);
        if (notice) platform::messages().present(output::scanMessage(*notice));
        barCodeValue_.clear();
        restartAfterScan(notice ? 150 : s.restartMs, true);
        return;
    }
    carryOutScan(s);
    barCodeValue_.clear();
    restartAfterScan(s.restartMs, false);
}

void MainConsolationWindow::carryOutScan(const output::MainConsolationScan& s) {
    using Action = output::MainConsolationScan::Action;
    const QString slot = QString::fromStdString(s.slot.padded()).trimmed();
    switch (s.action) {
        case Action::Refuse:
            platform::messages().present(output::scanMessage(s.notice));
            break;
        case Action::ResultEntry:
            if (showScanned(s)) rc_gewinner(slot);
            break;
        case Action::Call:
            if (!showScanned(s)) break;
            // The two names stay in view while the table is chosen; a scanned pair is called
            // also when the window works without calls. The table choice opens at the place
            // the window gives for a scanned call, not at the mouse.
            showCallDisplay(s.nameA, s.nameB);
            barCode_ = barCodeValue_;
            rc_spielaufruf(engine::CallMode::Hand, slot);
            barCode_.clear();
            hideCallDisplay();
            break;
        case Action::ChangeWinner:
            if (showScanned(s)) changeWinner(slot);
            break;
        case Action::HandOver:
        case Action::None:
            break;
    }
}

}  // namespace knockout
