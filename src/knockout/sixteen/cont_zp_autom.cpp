/*
 * Collects a start time, a match length and two either-or choices and passes them to the schedule
 * state as one request. The constructor builds the inputs and keeps pointers to the two time boxes
 * and to the second button of each choice. request() reads those widgets when it is called, so no
 * separate copy of the inputs has to be kept in step. enter() plans and shows the outcome first,
 * then emits planned(), then hides the panel. The state is held by reference and must outlive the
 * panel.
 */
#include "knockout/sixteen/cont_zp_autom.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_buttons.h"
#include "platform/named_button.h"
#include "platform/scanner_hold.h"

namespace knockout::sixteen {

namespace {

// Two choices "Option1" and "Option2" in a group named member; which one starts chosen.
QWidget* optionGroup(QWidget* parent, const char* member, const QString& first,
                     const QString& second, bool secondChosen, bool across,
                     QRadioButton** secondButton) {
    auto* box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(member));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // The group makes the pair exclusive, and one button is checked from the start. The second
    // button's state therefore tells the whole choice, and it is the one handed back.
    auto* group = new QButtonGroup(box);
    auto* a = new QRadioButton(first, box);
    auto* b = new QRadioButton(second, box);
    a->setObjectName(QStringLiteral("Option1"));
    b->setObjectName(QStringLiteral("Option2"));
    group->addButton(a);
    group->addButton(b);
    (secondChosen ? b : a)->setChecked(true);
    grid->addWidget(a, 0, 0);
    // With across set the second button goes to row 0, column 1, beside the first; otherwise to
    // row 1, column 0, below it.
    grid->addWidget(b, across ? 0 : 1, across ? 1 : 0);
    *secondButton = b;
    return box;
}

}  // namespace

Cont_ZpAutom::Cont_ZpAutom(Ko16ScheduleState& state, QWidget* window)
    : QFrame(window), state_(state) {
    setObjectName(QStringLiteral("Cont_ZpAutom"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    auto* title = new QLabel(QStringLiteral("Zeitplan Automatik"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);

    grid->addWidget(new QLabel(QStringLiteral("Turnierstart:"), this), 1, 0);
    start_ = new MaskedBox(QStringLiteral("99:99"), this);
    start_->setObjectName(QStringLiteral("TStart"));
    grid->addWidget(start_, 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("Zeit pro Spiel:"), this), 2, 0);
    minutes_ = new MaskedBox(QStringLiteral("00:99"), this);
    minutes_->setObjectName(QStringLiteral("Spieldauer"));
    grid->addWidget(minutes_, 2, 1, Qt::AlignLeft);
    for (MaskedBox* b : {start_, minutes_})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(u'0') * 5 + 24);

    grid->addWidget(new QLabel(QStringLiteral("Turnierbeginn mit Tisch 1- .. "), this), 3, 0);
    grid->addWidget(optionGroup(this, "Option_mw", QStringLiteral("mänl"), QStringLiteral("weibl"),
                                false, true, &consolationFirst_),
                    3, 1);
    // Here the second choice starts chosen and the buttons are stacked. With both pairs untouched,
    // request() gives consolationFirst false and simultaneous true.
    grid->addWidget(
        optionGroup(this, "Option_getrennt",
                    QStringLiteral("m/w  starten getrennt.  ( nur 8 Tische T1 -T8 )"),
                    QStringLiteral("m/w       \"   gleichzeitig.  (T1 -T8  und  T9 -T16)"), true,
                    false, &simultaneous_),
        4, 0, 1, 2);

    const AutoScheduleButtons commands = autoScheduleButtons(this);
    grid->addWidget(commands.group, 5, 0, 1, 2);
    QPushButton* enter = commands.enter;
    QPushButton* leave = commands.leave;
    connect(enter, &QPushButton::clicked, this, &Cont_ZpAutom::enter);
    connect(leave, &QPushButton::clicked, this, &Cont_ZpAutom::leave);
    // A child that is not hidden explicitly would appear together with its window, so the panel is
    // hidden until open() shows it.
    hide();
    platform::holdScannerWhileShown(this);
}

Ko16AutoRequest Cont_ZpAutom::request() const {
    Ko16AutoRequest r;
    r.startBox = start_->text();
    // Only the part after the colon is passed on: "00:20" becomes "20".
    r.minutesBox = minutes_->text().right(2);
    r.consolationFirst = consolationFirst_->isChecked();
    r.simultaneous = simultaneous_->isChecked();
    return r;
}

void Cont_ZpAutom::open() {
    // Qt sets WA_Resized once a widget has been given a size. The panel therefore fits itself to
    // its contents at the first opening and keeps its size afterwards.
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    show();
    raise();
}

void Cont_ZpAutom::leave() {
    hide();
}

void Cont_ZpAutom::enter() {
    platform::show(state_.planAutomatically(request()));
    emit planned();
    leave();
}

}  // namespace knockout::sixteen
