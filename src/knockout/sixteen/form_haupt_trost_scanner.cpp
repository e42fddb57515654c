// The scanner box of the sixteen-player window, the timer that keeps the focus in it, and the
// hand-over of codes between the two main/consolation windows.
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "knockout/common/knockout_window.h"
#include "knockout/common/scanner_focus.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/ko16_scan.h"
#include "knockout/top48/click_area.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/scanner_box.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/scanner_router.h"

namespace knockout::sixteen {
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

void Form_Haupt_Trost::buildScannerBox(QWidget* bar) {
    const top48::ScannerBox s = top48::buildScannerBox(bar, [this] { dummy_->setFocus(); });
    barCodeLabel_ = s.label;
    barCodeShape_ = s.shape;
    barCodeBox_ = s.box;
    callDisplay_ = s.callDisplay;
    barCodeBox_->installEventFilter(this);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer_BarCode"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &Form_Haupt_Trost::timerFired);

    // The eight-player window hands sixteen-player codes over by this window's name.
    platform::scannerRouter().enroll(QLatin1String(kFormHauptTrost),
                                     {[this] {
                                          if (isMinimized()) showNormal();
                                          raise();
                                          activateWindow();
                                          dummy_->setFocus();
                                          scannerActivated();
                                      },
                                      [this](const QString& code) { scanned(code); }, this});
}

void Form_Haupt_Trost::BarCode_aktivieren() {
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

bool Form_Haupt_Trost::eventFilter(QObject* watched, QEvent* e) {
    if (watched == barCodeBox_) {
        if (e->type() == QEvent::FocusIn) timer_->stop();
        if (e->type() == QEvent::FocusOut) scannerBoxLeft();
    }
    return QWidget::eventFilter(watched, e);
}

void Form_Haupt_Trost::scannerBoxLeft() {
    const QString read = barCodeBox_->text().trimmed();
    if (read.isEmpty()) {
        if (platform::flags().BCode_16er()) armTimer(200);
        return;
    }
    barCodeBox_->clear();
    scanned(read);
}

void Form_Haupt_Trost::scanned(const QString& code) {
    barCodeValue_ = code;
    const Ko16Scan s = decideKo16Scan(code, bracket(), openOccupancy());
    closeOccupancy();
    const QString slot = QString::fromStdString(s.slot.padded()).trimmed();
    const auto showDraw = [this, &s] {
        if (s.d0 != aktivD0_) {
            aktivD0_ = s.d0;
            for (const Discipline& d : disciplines_)
                if (d.number == s.d0) setUeberschrift(d.name);
        }
        setOption_M_W(s.draw == u'H' ? 1 : 2);
    };
    switch (s.action) {
        case Ko16Scan::Action::Refuse:
            platform::messages().present(output::scanMessage(s.notice));
            break;
        case Ko16Scan::Action::HandOver8:
            // The eight-player window owns the scanner now and takes the next scans.
            if (const auto notice = handOverTo8er(code)) {
                platform::messages().present(output::scanMessage(*notice));
                barCodeValue_.clear();
                armTimer(150);
            }
            barCodeValue_.clear();
            return;
        case Ko16Scan::Action::ResultEntry:
            aktivD0_ = s.d0;
            setUeberschrift(s.heading);
            setOption_M_W(s.draw == u'H' ? 1 : 2);
            rc_gewinner(slot);
            break;
        case Ko16Scan::Action::Call:
            showDraw();
            // The two names stay in view while the table is chosen; a scanned pair is called
            // also when the window works without calls.
            callDisplay_->findChild<QLabel*>(QStringLiteral("Label1"))->setText(s.nameA);
            callDisplay_->findChild<QLabel*>(QStringLiteral("Label2"))->setText(s.nameB);
            callDisplay_->show();
            rc_spielaufruf(engine::CallMode::Hand, slot);
            callDisplay_->hide();
            break;
        case Ko16Scan::Action::ChangeWinner:
            showDraw();
            rc_gew_wechsel(slot);
            break;
        case Ko16Scan::Action::None:
            break;
    }
    barCodeValue_.clear();
    if (barCode8Pause_)
        timer_->stop();
    else if (s.restartMs > 0)
        armTimer(s.restartMs);
}

void Form_Haupt_Trost::armTimer(int ms) {
    if (timer_) timer_->start(ms);
}

void Form_Haupt_Trost::timerFired() {
    const ScannerFocus f = scannerFocusRule(barCode8Aktiv_, barCode8Pause_,
                                            platform::flags().BCode_16er(), entryWindowOpen());
    if (f.takeFocus && barCodeBox_->isVisible()) {
        activateWindow();
        barCodeBox_->setFocus();
    } else if (f.restartMs > 0) {
        armTimer(f.restartMs);
    }
}

void Form_Haupt_Trost::scannerActivated() {
    platform::flags().claimScanner(platform::ScannerOwner::MainConsolation16);
    platform::flags().BCode_Pause = false;
    if (platform::flags().BarCode8_16aktiv != barCode8Aktiv_) {
        barCode8Aktiv_ = platform::flags().BarCode8_16aktiv;
        BarCode_aktivieren();
    }
    if (barCode8Aktiv_ && !barCode8Pause_ && barCodeValue_.isEmpty()) armTimer(150);
}

}  // namespace knockout::sixteen
