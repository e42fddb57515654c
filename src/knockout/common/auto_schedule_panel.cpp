/*
 * Shows a schedule form inside a knock-out window and passes its values to a callback. The
 * constructor builds the form hidden, open brings it up, and the enter button collects the fields
 * through inputs and runs the plan. A successful plan closes the form as "Beenden" does; otherwise
 * it stays open with its values. While it is visible, the scanner is held.
 */
#include "knockout/common/auto_schedule_panel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_boxes.h"
#include "knockout/common/schedule_widgets.h"
#include "platform/named_button.h"
#include "platform/scanner_hold.h"

namespace knockout {

// The plan is called unchecked when the button is pressed, so it must not be empty: an empty
// std::function throws there.
AutoSchedulePanel::AutoSchedulePanel(const QString& separateCaption,
                                     const QString& simultaneousCaption, bool simultaneousChosen,
                                     Plan plan, QWidget* window)
    : QFrame(window), plan_(std::move(plan)) {
    setObjectName(QStringLiteral("Cont_ZpAutom"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    QLabel* title = namedLabel(this, "Label1", QStringLiteral("Zeitplan Automatik"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0, 1, 2);

    grid->addWidget(namedLabel(this, "Label2", QStringLiteral("Turnierstart:")), 1, 0);
    start_ = new MaskedBox(QLatin1String(kTimeMask), this);
    start_->setObjectName(QStringLiteral("TStart"));
    grid->addWidget(start_, 1, 1, Qt::AlignLeft);

    grid->addWidget(namedLabel(this, "Label3", QStringLiteral("Zeit pro Spiel:")), 2, 0);
    minutes_ = new MaskedBox(QLatin1String(kMinutesMask), this);
    minutes_->setObjectName(QStringLiteral("Spieldauer"));
    grid->addWidget(minutes_, 2, 1, Qt::AlignLeft);
    // Both fields get the same width, five digits and 24 pixels, so that they line up in the grid.
    for (MaskedBox* b : {start_, minutes_})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(u'0') * 5 + 24);

    grid->addWidget(namedLabel(this, "Label4", QStringLiteral("Turnierbeginn mit Tisch 1- .. ")), 3,
                    0);
    grid->addWidget(optionPair(this, "Option_mw", QStringLiteral("mänl"), QStringLiteral("weibl"),
                               true, &women_),
                    3, 1);
    grid->addWidget(optionPair(this, "Option_getrennt", separateCaption, simultaneousCaption, false,
                               &simultaneous_),
                    4, 0, 1, 2);
    // Qt does not let setChecked(false) clear the checked button of an exclusive group, so a false
    // here leaves the pair as optionPair built it.
    simultaneous_->setChecked(simultaneousChosen);

    auto* commands = new QWidget(this);
    commands->setObjectName(QStringLiteral("Commandgroup1"));
    auto* row = new QHBoxLayout(commands);
    row->setContentsMargins(0, 0, 0, 0);
    QPushButton* enter = platform::namedButton(
        commands, "Cmd_Zeitplan", QStringLiteral("Zeitplan eintragen"),
        QStringLiteral("ACHTUNG:   Alle Handeingaben werden überschrieben !!"),
        platform::AutoDefault::Off);
    QPushButton* leave = platform::namedButton(commands, "Cmd_beenden", QStringLiteral("Beenden"),
                                               {}, platform::AutoDefault::Off);
    row->addWidget(enter);
    row->addWidget(leave);
    row->addStretch(1);
    grid->addWidget(commands, 5, 0, 1, 2);
    connect(enter, &QPushButton::clicked, this, &AutoSchedulePanel::enter);
    connect(leave, &QPushButton::clicked, this, &AutoSchedulePanel::leave);
    // Without an explicit hide, a child widget would appear together with its window.
    hide();
    // A bracket window whose scanner timer ticks meanwhile sees the hold and tries again later.
    platform::holdScannerWhileShown(this);
}

// Read afresh at the moment of the call; the time per match is turned from text into minutes here,
// while the start time goes on as text.
AutoScheduleInputs AutoSchedulePanel::inputs() const {
    return {start_->text(), minutesOf(minutes_->text()), women_->isChecked(),
            simultaneous_->isChecked()};
}

// A size that was set explicitly is kept; otherwise the panel takes the size its layout asks for.
// Raising puts it above sibling widgets that would cover it.
void AutoSchedulePanel::open() {
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    show();
    raise();
}

void AutoSchedulePanel::leave() {
    hide();
}

// The outcome is shown first, and its answer decides whether the panel closes, so after a refusal
// the user can correct the fields and try again.
void AutoSchedulePanel::enter() {
    if (platform::show(plan_(inputs()))) leave();
}

}  // namespace knockout
