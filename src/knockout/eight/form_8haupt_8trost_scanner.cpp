// The scanner of the eight-player window: the box of the shared window base and the enrolment
// for the codes the sixteen-player window hands over.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "knockout/eight/form_8haupt_8trost.h"

namespace knockout::eight {

void Form_8Haupt_8Trost::enrollScanner() {
    // The sixteen-player window hands the codes of these draws over by this window's name.
    enrollForHandOver(kForm8Haupt8Trost);
}

void Form_8Haupt_8Trost::scanned(const QString& code) {
    barCodeValue_ = code;
    const int restartMs = handleScan(code);
    barCodeValue_.clear();
    if (barCode8Pause_)
        timer_->stop();
    else if (scannerOn_ && restartMs > 0)
        armTimer(restartMs);
}

}  // namespace knockout::eight
