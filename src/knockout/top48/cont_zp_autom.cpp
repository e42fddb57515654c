/*
 * Takes start time, minutes per match, the sex that begins and separate or simultaneous play from
 * the box, and hands them as one request to the ScheduleState it shares with its owner. Entering
 * plans at once and hides the panel only when the shown outcome counts as success; leaving hides
 * it without planning.
 */
#include "knockout/top48/cont_zp_autom.h"

#include <QPushButton>
#include <QRadioButton>

#include "knockout/common/auto_schedule_box.h"
#include "knockout/common/masked_box.h"
#include "knockout/top48/schedule_text.h"
#include "platform/scanner_hold.h"

namespace knockout::top48 {

Cont_ZpAutom::Cont_ZpAutom(ScheduleState& state, QWidget* window) : QFrame(window), state_(state) {
    setObjectName(QStringLiteral("Cont_ZpAutom"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    const AutoScheduleControls c = buildAutoScheduleBox(
        this, QStringLiteral("m/w  starten getrennt.             ( T1-T24 )"),
        QStringLiteral("m/w       \"   gleichzeitig.  (T1-T12  u.  T13-T24)"), false);
    start_ = c.start;
    minutes_ = c.minutes;
    women_ = c.women;
    simultaneous_ = c.simultaneous;
    connect(c.enter, &QPushButton::clicked, this, &Cont_ZpAutom::enter);
    connect(c.leave, &QPushButton::clicked, this, &Cont_ZpAutom::leave);
    hide();
    platform::holdScannerWhileShown(this);
}

AutoRequest Cont_ZpAutom::request() const {
    AutoRequest r;
    r.startBox = start_->text();
    r.minutesPerMatch = minutesOf(minutes_->text());
    r.first = women_->isChecked() ? Sex::Women : Sex::Men;
    r.sharing = simultaneous_->isChecked() ? Sharing::Simultaneous : Sharing::Separate;
    return r;
}

void Cont_ZpAutom::open() {
    // adjustSize itself marks the widget as resized, so only the first opening fits it and later
    // ones keep their size.
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    show();
    raise();
}

void Cont_ZpAutom::leave() {
    hide();
}

void Cont_ZpAutom::enter() {
    const platform::Outcome o = state_.planAutomatically(request());
    // Sent before the outcome is looked at, so listeners also hear of a refused plan.
    emit stateChanged();
    if (platform::show(o)) leave();
}

}  // namespace knockout::top48
