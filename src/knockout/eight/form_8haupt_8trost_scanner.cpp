// The scanner of the eight-player window: the enrolment for the codes the sixteen-player window
// hands over, the scanned draw brought into view and the timer's restart after a scan.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/eight/ko8_scan_profile.h"

namespace knockout::eight {

void Form_8Haupt_8Trost::enrollScanner() {
    // The sixteen-player window hands the codes of these draws over by this window's name.
    enrollForHandOver(kForm8Haupt8Trost);
}

const output::MainConsolationScanSystem& Form_8Haupt_8Trost::scanSystem() const {
    return ko8Scan();
}

bool Form_8Haupt_8Trost::showScanned(const output::MainConsolationScan& s) {
    // Both draws stay on show: only the discipline changes, and the scan works in the panel of
    // its draw.
    if (takeDiscipline(s.d0)) {
        if (s.action == output::MainConsolationScan::Action::ResultEntry && !s.heading.isEmpty())
            setUeberschrift(s.heading);
        feld_anzeigen();
    }
    workIn(s.draw == u'D' ? Panel::Trost : Panel::Haupt);
    return true;
}

void Form_8Haupt_8Trost::restartAfterScan(int ms, bool) {
    if (barCode8Pause_)
        timer_->stop();
    else if (scannerOn_ && ms > 0)
        armTimer(ms);
}

}  // namespace knockout::eight
