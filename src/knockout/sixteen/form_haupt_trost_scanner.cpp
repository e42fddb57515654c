// The scanner of the sixteen-player window: its focus rule, the scanned draw brought into view
// and the timer's restart after a scan.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "knockout/common/command_bar.h"
#include "knockout/common/scanner_focus.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "knockout/sixteen/ko16_scan_profile.h"
#include "platform/program_flags.h"

namespace knockout::sixteen {

void Form_Haupt_Trost::buildScanner(QWidget* bar) {
    buildScannerBox(bar);
    // The eight-player window hands sixteen-player codes over by this window's name.
    enrollForHandOver(kFormHauptTrost);
}

const output::MainConsolationScanSystem& Form_Haupt_Trost::scanSystem() const {
    return ko16Scan();
}

bool Form_Haupt_Trost::showScanned(const output::MainConsolationScan& s) {
    if (s.action == output::MainConsolationScan::Action::ResultEntry) {
        aktivD0_ = s.d0;
        setUeberschrift(s.heading);
    } else {
        takeDiscipline(s.d0);
    }
    return setOption_M_W(s.draw == u'H' ? 1 : 2);
}

void Form_Haupt_Trost::restartAfterScan(int ms, bool handedOver) {
    // A code handed over restarts the timer also under the pause.
    if (handedOver) {
        if (ms > 0) armTimer(ms);
    } else if (barCode8Pause_) {
        timer_->stop();
    } else if (ms > 0) {
        armTimer(ms);
    }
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
