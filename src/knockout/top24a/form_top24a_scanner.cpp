// The scanner box of the Top24 variant A window and the timer that keeps the focus in it.
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_scan.h"
#include "knockout/top48/click_area.h"
#include "platform/messages.h"
#include "knockout/top48/scanner_box.h"
#include "platform/not_available.h"
#include "platform/program_flags.h"

namespace knockout::top24a {
namespace {

// A result-entry dialog, its help or the group assignment is open: the scanner must not take
// the focus from it.
bool entryDialogOpen() {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        const QString n = w->objectName();
        if (n == QLatin1String("Form_Ergebniseingabe") ||
            n == QLatin1String("FORM_INFO_ERG_EINGABE") || n == QLatin1String("FORM_GRUPPENDEF"))
            return true;
    }
    return false;
}

// Typing into the scanner box: its focus going and coming drives the timer.
class BoxWatch : public QObject {
  public:
    BoxWatch(QObject* parent, std::function<void()> in, std::function<void()> out)
        : QObject(parent), in_(std::move(in)), out_(std::move(out)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) in_();
        if (e->type() == QEvent::FocusOut) out_();
        return QObject::eventFilter(watched, e);
    }

  private:
    std::function<void()> in_, out_;
};

}  // namespace

void Form_Top24a::buildScannerBox(QWidget* bar) {
    const top48::ScannerBox s = top48::buildScannerBox(bar, [this] { dummy_->setFocus(); });
    barCodeLabel_ = s.label;
    barCodeShape_ = s.shape;
    barCodeBox_ = s.box;
    callDisplay_ = s.callDisplay;
    barCodeBox_->installEventFilter(new BoxWatch(
        this, [this] { timer_->stop(); }, [this] { scannerBoxLeft(); }));
}

void Form_Top24a::scannerBoxLeft() {
    const QString read = barCodeBox_->text().trimmed();
    if (read.isEmpty()) {
        if (platform::flags().BCode_T24a()) armTimer(200);
        return;
    }
    if (read.startsWith(QChar(27))) timer_->stop();
    barCodeValue_ = read;
    barCodeBox_->clear();
    decode(read);
}

// barcode_aw1: what the sheet's code asks, on the sex it names.
void Form_Top24a::decode(const QString& code) {
    const Top24aScan s = decideTop24aScan(code, bracket(), occupancy());
    barCodeValue_.clear();
    if (s.action == Top24aScan::Action::Refuse)
        platform::messages().present(output::scanMessage(s.notice));
    if (s.action == Top24aScan::Action::None || s.action == Top24aScan::Action::Refuse) {
        armTimer(s.restartMs);
        return;
    }
    const Sex sex = s.partKey == u"D" ? Sex::Women : Sex::Men;
    if (sex != sex_) chooseSex(sex);
    const QString slot = QString::fromStdString(s.slot.padded()).trimmed();
    switch (s.action) {
        case Top24aScan::Action::ResultEntry:
            rc_gewinner(slot);
            break;
        case Top24aScan::Action::Call:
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
        case Top24aScan::Action::ChangeWinner:
            rc_gew_wechsel(slot);
            break;
        default:
            break;
    }
    armTimer(s.restartMs);
}

void Form_Top24a::barcode_aktivieren() {
    for (QWidget* w : {static_cast<QWidget*>(barCodeLabel_), static_cast<QWidget*>(barCodeShape_),
                       static_cast<QWidget*>(barCodeBox_)})
        w->setVisible(barCode24Aktiv_);
    if (barCode24Aktiv_)
        barCodeBox_->setFocus();
    else
        dummy_->setFocus();
}

void Form_Top24a::armTimer(int ms) {
    if (barCode8Pause_ && ms > 0) return;
    timer_->start(ms);
}

void Form_Top24a::timerTick() {
    timer_->stop();
    platform::ProgramFlags& f = platform::flags();
    if (barCode24Aktiv_ && !f.Ergebnis_Eingabe_aktiv && !barCode8Pause_ && f.BCode_T24a() &&
        !f.BCode_Pause && !f.scannerHeld()) {
        barCodeBox_->setFocus();
    } else if (f.Ergebnis_Eingabe_aktiv) {
        // A flag left over from a closed dialog is cleared.
        if (!entryDialogOpen()) {
            f.Ergebnis_Eingabe_aktiv = false;
            if (barCode24Aktiv_ && f.BCode_T24a()) timer_->start(150);
        }
    } else if (f.BCode_Pause || f.scannerHeld()) {
        timer_->start(300);
    }
}

void Form_Top24a::endPause() {
    barCode8Pause_ = false;
    if (barCode24Aktiv_) armTimer(150);
}

}  // namespace knockout::top24a
