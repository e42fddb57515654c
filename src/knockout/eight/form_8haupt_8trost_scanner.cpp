// The scanner box of the eight-player window, the timer that keeps the focus in it, and its
// enrolment for the codes the sixteen-player window hands over.
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "knockout/common/knockout_window.h"
#include "knockout/common/scanner_focus.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/top48/click_area.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/scanner_box.h"
#include "platform/program_flags.h"
#include "platform/scanner_router.h"

namespace knockout::eight {
namespace {

// A score dialog, the result-entry help or the group assignment is open.
bool entryWindowOpen() {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const QString n = w->objectName();
        if (n == QLatin1String("Form_Ergebniseingabe") ||
            n == QLatin1String("FORM_INFO_ERG_EINGABE") ||
            n.compare(QLatin1String("FORM_GRUPPENDEF"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace

void Form_8Haupt_8Trost::buildScannerBox(QWidget* bar) {
    const top48::ScannerBox s = top48::buildScannerBox(bar, [this] { dummy_->setFocus(); });
    barCodeLabel_ = s.label;
    barCodeShape_ = s.shape;
    barCodeBox_ = s.box;
    callDisplay_ = s.callDisplay;
    barCodeBox_->installEventFilter(this);
    // The frame is a label, whose size follows its own empty text: it must hold the box.
    const QMargins m = barCodeShape_->layout()->contentsMargins();
    barCodeShape_->setMinimumSize(barCodeBox_->width() + m.left() + m.right(),
                                  barCodeBox_->sizeHint().height() + m.top() + m.bottom());

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer_BarCode"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &Form_8Haupt_8Trost::timerFired);

    // The sixteen-player window hands the codes of these draws over by this window's name.
    platform::scannerRouter().enroll(QLatin1String(kForm8Haupt8Trost),
                                     {[this] {
                                          if (isMinimized()) showNormal();
                                          raise();
                                          activateWindow();
                                          dummy_->setFocus();
                                          scannerActivated();
                                      },
                                      [this](const QString& code) { scanned(code); }, this});
}

void Form_8Haupt_8Trost::BarCode_aktivieren() {
    if (QPushButton* b = commands_->button("Cmd_BarCode"))
        b->setText(barCode8Aktiv_ ? QStringLiteral("Ein") : QString());
    if (!barCodeBox_) return;
    for (QWidget* w :
         {static_cast<QWidget*>(barCodeLabel_), barCodeShape_, static_cast<QWidget*>(barCodeBox_)})
        w->setVisible(barCode8Aktiv_);
    if (barCode8Aktiv_)
        barCodeBox_->setFocus();
    else if (dummy_)
        dummy_->setFocus();
}

void Form_8Haupt_8Trost::scannerBoxLeft() {
    const QString read = barCodeBox_->text().trimmed();
    if (read.isEmpty()) {
        if (platform::flags().BCode_8er()) armTimer(150);
        return;
    }
    barCodeBox_->clear();
    scanned(read);
}

void Form_8Haupt_8Trost::scanned(const QString& code) {
    barCodeValue_ = code;
    const int restartMs = handleScan(code);
    barCodeValue_.clear();
    if (barCode8Pause_)
        timer_->stop();
    else if (barCode8Aktiv_ && restartMs > 0)
        armTimer(restartMs);
}

void Form_8Haupt_8Trost::armTimer(int ms) {
    if (timer_) timer_->start(ms);
}

void Form_8Haupt_8Trost::timerFired() {
    const ScannerFocus f = scannerFocusRule(barCode8Aktiv_, barCode8Pause_,
                                            platform::flags().BCode_8er(), entryWindowOpen(), 150);
    if (f.takeFocus && barCodeBox_->isVisible()) {
        activateWindow();
        barCodeBox_->setFocus();
    } else if (f.restartMs > 0) {
        armTimer(f.restartMs);
    }
}

void Form_8Haupt_8Trost::scannerActivated() {
    platform::flags().claimScanner(platform::ScannerOwner::MainConsolation8);
    platform::flags().BCode_Pause = false;
    if (platform::flags().BarCode8_16aktiv != barCode8Aktiv_) {
        barCode8Aktiv_ = platform::flags().BarCode8_16aktiv;
        BarCode_aktivieren();
    }
    if (barCode8Aktiv_ && !barCode8Pause_ && barCodeValue_.isEmpty()) armTimer(150);
}

}  // namespace knockout::eight
