// The scanner of the eight-player window: the box of the shared window base, the shared
// switch followed on every activation, and the enrolment for the codes the sixteen-player
// window hands over.
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "knockout/eight/form_8haupt_8trost.h"
#include "platform/program_flags.h"

namespace knockout::eight {

void Form_8Haupt_8Trost::enrollScanner() {
    // The sixteen-player window hands the codes of these draws over by this window's name.
    enrollForHandOver(kForm8Haupt8Trost);
}

void Form_8Haupt_8Trost::BarCode_aktivieren() {
    setScannerSwitch(scannerOn_);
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

void Form_8Haupt_8Trost::activated() {
    // The next call's table popup opens at the mouse again.
    barCode_.clear();
    // The switch may have been changed in the sixteen-player window meanwhile.
    if (platform::flags().BarCode8_16aktiv != scannerOn_) {
        scannerOn_ = platform::flags().BarCode8_16aktiv;
        BarCode_aktivieren();
    }
    BracketWindowBase::activated();
}

}  // namespace knockout::eight
