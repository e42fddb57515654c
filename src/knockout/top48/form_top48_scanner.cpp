// The scanner box of the Top48 window and the timer that keeps the focus in it.
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "knockout/top48/click_area.h"
#include "knockout/top48/form_top48.h"
#include "knockout/top48/scanner_box.h"
#include "knockout/top48/top48_scan.h"
#include "platform/messages.h"
#include "platform/program_flags.h"

namespace knockout::top48 {
namespace {

// A result-entry dialog or its help is open: the scanner must not take the focus from it.
bool entryDialogOpen() {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (w->objectName() == QLatin1String("Form_Ergebniseingabe") ||
            w->objectName() == QLatin1String("FORM_INFO_ERG_EINGABE"))
            return true;
    }
    return false;
}

}  // namespace

void Form_Top48::buildScannerBox(QWidget* bar) {
    const ScannerBox s = top48::buildScannerBox(bar, [this] { dummy_->setFocus(); });
    barCodeLabel_ = s.label;
    barCodeShape_ = s.shape;
    barCodeBox_ = s.box;
    callDisplay_ = s.callDisplay;
    barCodeBox_->installEventFilter(this);
}

bool Form_Top48::eventFilter(QObject* watched, QEvent* e) {
    if (watched == barCodeBox_) {
        if (e->type() == QEvent::FocusIn) timer_->stop();
        if (e->type() == QEvent::FocusOut) scannerBoxLeft();
    }
    return QWidget::eventFilter(watched, e);
}

void Form_Top48::scannerBoxLeft() {
    const QString read = barCodeBox_->text().trimmed();
    if (read.isEmpty()) {
        if (platform::flags().BCode_T48()) armTimer(200);
        return;
    }
    barCodeValue_ = read;
    barCodeBox_->clear();
    scanned(read);
}

void Form_Top48::scanned(const QString& code) {
    const Top48Scan s = decideTop48Scan(code, bracket(), occupancy());
    barCodeValue_.clear();
    if (s.action == Top48Scan::Action::Refuse)
        platform::messages().present(output::scanMessage(s.notice));
    if (s.action == Top48Scan::Action::None || s.action == Top48Scan::Action::Refuse) {
        armTimer(s.restartMs);
        return;
    }
    // The part of the sheet on show first, as the operator would switch to it.
    TablePartition target;
    target.d1 = s.partKey.left(1);
    target.d2 = s.partKey.mid(2);
    selectPartition(target);
    const QString slot = QString::fromStdString(s.slot.padded()).trimmed();
    switch (s.action) {
        case Top48Scan::Action::ResultEntry:
            rc_gewinner(slot);
            break;
        case Top48Scan::Action::Call:
            if (const auto e = engine()) {
                if (const auto m = matchAt(*e, slot)) {
                    // The two names stay in view while the table is chosen at the fixed place.
                    callDisplay_->findChild<QLabel*>(QStringLiteral("Label1"))->setText(s.nameA);
                    callDisplay_->findChild<QLabel*>(QStringLiteral("Label2"))->setText(s.nameB);
                    callDisplay_->show();
                    apply(e->call(*m, engine::CallMode::Hand, engine::PopupPlace{true, 6, 118}));
                    callDisplay_->hide();
                }
            }
            break;
        case Top48Scan::Action::ChangeWinner:
            rc_gew_wechsel(slot);
            break;
        default:
            break;
    }
    armTimer(s.restartMs);
}

void Form_Top48::showCallDisplay(const QString& playerA, const QString& playerB) {
    callDisplay_->findChild<QLabel*>(QStringLiteral("Label1"))->setText(playerA);
    callDisplay_->findChild<QLabel*>(QStringLiteral("Label2"))->setText(playerB);
    callDisplay_->show();
}

void Form_Top48::hideCallDisplay() {
    callDisplay_->hide();
}

void Form_Top48::barcode_aktivieren() {
    for (QWidget* w : {static_cast<QWidget*>(barCodeLabel_), static_cast<QWidget*>(barCodeShape_),
                       static_cast<QWidget*>(barCodeBox_)})
        w->setVisible(barCode48Aktiv_);
    if (barCode48Aktiv_)
        barCodeBox_->setFocus();
    else
        dummy_->setFocus();
}

void Form_Top48::armTimer(int ms) {
    if (barCode8Pause_ && ms > 0) return;
    timer_->start(ms);
}

void Form_Top48::timerTick() {
    timer_->stop();
    platform::ProgramFlags& f = platform::flags();
    if (barCode48Aktiv_ && !f.Ergebnis_Eingabe_aktiv && !barCode8Pause_ && f.BCode_T48() &&
        !f.BCode_Pause && !f.scannerHeld()) {
        barCodeBox_->setFocus();
    } else if (f.Ergebnis_Eingabe_aktiv) {
        // A flag left over from a closed dialog is cleared.
        if (!entryDialogOpen()) {
            f.Ergebnis_Eingabe_aktiv = false;
            if (barCode48Aktiv_) timer_->start(150);
        }
    } else if (f.BCode_Pause || f.scannerHeld()) {
        // A schedule panel holds the scanner while it is open: wait until it closes.
        timer_->start(300);
    }
}

void Form_Top48::endPause() {
    barCode8Pause_ = false;
    if (barCode48Aktiv_) armTimer(150);
}

}  // namespace knockout::top48
