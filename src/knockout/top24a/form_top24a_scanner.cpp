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
#include "knockout/top48/click_area.h"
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
    auto* box = new QWidget(bar);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    barCodeLabel_ = new QLabel(QStringLiteral("Bar-Code Eingabe"), box);
    barCodeLabel_->setObjectName(QStringLiteral("Lbl_BarCode"));
    barCodeLabel_->setToolTip(QStringLiteral("Bitte keine Handeingaben machen !!"));
    auto* shape = new top48::ClickArea(QStringLiteral("Shape_BarCode"), QString(), box);
    barCodeShape_ = shape;
    shape->setToolTip(QStringLiteral(
        "Wenn Bar-Code Laser angeschlossen, hier autom. Eingabe des gelesenen Bar-Code vom "
        "Schiri-Zettel ! (Scanner-Einstellung: German, Code 39 Full Ascii Enable"));
    auto* frame = new QHBoxLayout(shape);
    frame->setContentsMargins(3, 3, 3, 3);
    barCodeBox_ = new QLineEdit(shape);
    barCodeBox_->setObjectName(QStringLiteral("Txt_BarCode"));
    barCodeBox_->setFocusPolicy(Qt::ClickFocus);  // outside the tab order
    barCodeBox_->setFixedWidth(120);
    barCodeBox_->installEventFilter(new BoxWatch(
        this, [this] { timer_->stop(); }, [this] { scannerBoxLeft(); }));
    frame->addWidget(barCodeBox_);
    col->addWidget(barCodeLabel_);
    col->addWidget(shape);
    for (QWidget* w : {static_cast<QWidget*>(barCodeLabel_), static_cast<QWidget*>(shape),
                       static_cast<QWidget*>(barCodeBox_)})
        w->hide();
    connect(shape, &top48::ClickArea::clicked, this, [this] {
        barCodeBox_->clear();
        barCodeBox_->setFocus();
    });
    // The scanner ends every read with Enter, which takes the focus out of the box.
    connect(barCodeBox_, &QLineEdit::returnPressed, this, [this] { dummy_->setFocus(); });
    bar->layout()->addWidget(box);

    callDisplay_ = new QFrame(bar);
    callDisplay_->setObjectName(QStringLiteral("Cont_BC_Aufruf_anz"));
    callDisplay_->setFrameShape(QFrame::Box);
    auto* names = new QVBoxLayout(callDisplay_);
    names->setContentsMargins(4, 2, 4, 2);
    for (const char* n : {"Label1", "Label2"}) {
        auto* l = new QLabel(callDisplay_);
        l->setObjectName(QLatin1String(n));
        names->addWidget(l);
    }
    callDisplay_->hide();
    bar->layout()->addWidget(callDisplay_);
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

// barcode_aw1 comes with the umpire sheets' codes.
void Form_Top24a::decode(const QString&) {
    barCodeValue_.clear();
    platform::tellNotAvailable(QStringLiteral("Bar-Code Eingabe"));
    armTimer(150);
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
