// The scanner of the sixteen-player window: its focus rule, the codes read and the hand-over of
// codes between the two main/consolation windows.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "knockout/common/command_bar.h"
#include "knockout/common/scanner_focus.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "platform/messages.h"
#include "platform/program_flags.h"

namespace knockout::sixteen {

void Form_Haupt_Trost::buildScanner(QWidget* bar) {
    buildScannerBox(bar);
    // The eight-player window hands sixteen-player codes over by this window's name.
    enrollForHandOver(kFormHauptTrost);
}

void Form_Haupt_Trost::scanned(const QString& code) {
    barCodeValue_ = code;
    const output::MainConsolationScan s =
        output::decideMainConsolationScan(code, ko16Scan(), bracket(), openOccupancy());
    closeOccupancy();
    const QString slot = QString::fromStdString(s.slot.padded()).trimmed();
    const auto showDraw = [this, &s] {
        takeDiscipline(s.d0);
        return setOption_M_W(s.draw == u'H' ? 1 : 2);
    };
    switch (s.action) {
        case output::MainConsolationScan::Action::Refuse:
            platform::messages().present(output::scanMessage(s.notice));
            break;
        case output::MainConsolationScan::Action::HandOver:
            // The eight-player window owns the scanner now and takes the next scans.
            if (const auto notice = output::handOverScan(ko16Scan(), code)) {
                platform::messages().present(output::scanMessage(*notice));
                barCodeValue_.clear();
                armTimer(150);
            }
            barCodeValue_.clear();
            return;
        case output::MainConsolationScan::Action::ResultEntry:
            aktivD0_ = s.d0;
            setUeberschrift(s.heading);
            if (setOption_M_W(s.draw == u'H' ? 1 : 2)) rc_gewinner(slot);
            break;
        case output::MainConsolationScan::Action::Call:
            if (!showDraw()) break;
            // The two names stay in view while the table is chosen; a scanned pair is called
            // also when the window works without calls.
            showCallDisplay(s.nameA, s.nameB);
            barCode_ = QStringLiteral("Code_16");
            rc_spielaufruf(engine::CallMode::Hand, slot);
            barCode_.clear();
            hideCallDisplay();
            break;
        case output::MainConsolationScan::Action::ChangeWinner:
            if (!showDraw()) break;
            barCode_ = QStringLiteral("Code_16");
            rc_gew_wechsel(slot);
            barCode_.clear();
            break;
        case output::MainConsolationScan::Action::None:
            break;
    }
    barCodeValue_.clear();
    if (barCode8Pause_)
        timer_->stop();
    else if (s.restartMs > 0)
        armTimer(s.restartMs);
}

void Form_Haupt_Trost::timerTick() {
    const ScannerFocus f = scannerFocusRule(scannerOn_, barCode8Pause_,
                                            platform::flags().BCode_16er(), entryWindowOpen());
    if (f.takeFocus && barCodeBox_->isVisible()) {
        activateWindow();
        barCodeBox_->setFocus();
    } else if (f.restartMs > 0) {
        armTimer(f.restartMs);
    }
}

}  // namespace knockout::sixteen
