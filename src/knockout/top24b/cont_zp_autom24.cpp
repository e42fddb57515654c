#include "knockout/top24b/cont_zp_autom24.h"

#include <QPushButton>
#include <QRadioButton>

#include "knockout/common/masked_box.h"
#include "knockout/top48/schedule_text.h"
#include "platform/scanner_hold.h"

namespace knockout::top24b {

Cont_ZpAutom24::Cont_ZpAutom24(QWidget* window) : QFrame(window) {
    setObjectName(QStringLiteral("Cont_ZpAutom"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    controls_ = buildAutoScheduleBox(
        this, QStringLiteral("m/w  starten getrennt.  ( nur 8 Tische T1 -T8 )"),
        QStringLiteral("m/w       \"   gleichzeitig.  (T1 -T8  und  T9 -T16)"), true);
    connect(controls_.enter, &QPushButton::clicked, this, &Cont_ZpAutom24::planRequested);
    connect(controls_.leave, &QPushButton::clicked, this, &Cont_ZpAutom24::leave);
    hide();
    platform::holdScannerWhileShown(this);
}

AutoRequest24 Cont_ZpAutom24::request() const {
    AutoRequest24 r;
    r.startBox = controls_.start->text();
    r.minutesPerMatch = top48::minutesOf(controls_.minutes->text());
    r.menFirst = !controls_.women->isChecked();
    r.simultaneous = controls_.simultaneous->isChecked();
    return r;
}

void Cont_ZpAutom24::open() {
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    show();
    raise();
}

void Cont_ZpAutom24::leave() {
    hide();
}

}  // namespace knockout::top24b
