/*
 * Shows the matches of one round with a table box and a time box each, and passes what is typed to
 * state_, which keeps the values and saves them. After a round press, a save or a part switch,
 * refresh() copies the state back to the widgets. Before a round or the panel is left, the user
 * may be asked to save, and a failed save stops the move. A part switch takes two calls:
 * leavePart() first, then enterPart() if it returned true, because enterPart() resets the boxes.
 */
#include "knockout/top48/cont_zeitplan.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_buttons.h"
#include "knockout/top48/cont_zp_autom.h"
#include "knockout/top48/schedule_text.h"
#include "platform/named_button.h"
#include "platform/scanner_hold.h"

namespace knockout::top48 {
Cont_Zeitplan::Cont_Zeitplan(ScheduleBracket& bracket, QWidget* window)
    : QFrame(window), state_(bracket) {
    setObjectName(QStringLiteral("Cont_Zeitplan"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    build();
    // Both panels work on the same state_, so a plan made there shows up here through
    // stateChanged. Its parent is the window and not this frame, which lets it lie outside the
    // panel's edges.
    automatic_ = new Cont_ZpAutom(state_, window);
    connect(automatic_, &Cont_ZpAutom::stateChanged, this, &Cont_Zeitplan::refresh);
    refresh();
    // A child widget would otherwise appear together with its window; it stays hidden until
    // open().
    hide();
    platform::holdScannerWhileShown(this);
}

QWidget* Cont_Zeitplan::buildButtons() {
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Cmd_Shape"));
    shape->setFrameShape(QFrame::Box);
    const ScheduleButtons buttons = buildScheduleButtons(shape, kRounds);
    for (int r = 1; r <= kRounds; ++r) {
        QPushButton* b = buttons.rounds[std::size_t(r - 1)];
        // r is captured by value, because the loop variable is gone by the time the button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, r] { pressRound(r); });
        roundButtons_[r - 1] = b;
    }
    QWidget* group = buttons.group;
    QPushButton* back = buttons.back;
    QPushButton* save = buttons.save;
    QPushButton* automatic = buttons.automatic;
    connect(back, &QPushButton::clicked, this, &Cont_Zeitplan::back);
    connect(save, &QPushButton::clicked, this, &Cont_Zeitplan::save);
    connect(automatic, &QPushButton::clicked, this, [this] {
        // Below the panel where the window has room, else at its bottom edge.
        QWidget* window = parentWidget();
        // The size must be settled first, as the position depends on the height. In a window 700
        // high, a plan panel 200 high may start at 492 at the lowest, so under a panel ending at
        // 600 it goes to 492 and not to 608. The lower limit of 0 keeps its top edge visible in a
        // very low window.
        automatic_->adjustSize();
        const int bottom = window->height() - automatic_->height() - 8;
        automatic_->move(x(), std::max(0, std::min(geometry().bottom() + 8, bottom)));
        automatic_->open();
    });
    auto* shapeLayout = new QVBoxLayout(shape);
    shapeLayout->setContentsMargins(2, 2, 2, 2);
    shapeLayout->addWidget(group);
    return shape;
}

void Cont_Zeitplan::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(buildButtons(), 0, Qt::AlignLeft);
    // Pair k of every round shares row k: only one round is shown at a time.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    for (int r = 1; r <= kRounds; ++r) {
        for (int k = 1; k <= pairCount(r); ++k) {
            PairWidgets& p = pairs_[r - 1][k - 1];
            p.caption = new QLabel(this);
            p.caption->setObjectName(scheduleMember('M', r, k));
            p.caption->setMinimumWidth(240);
            p.arrow = new QLabel(QStringLiteral("<"), this);
            p.arrow->setObjectName(scheduleMember('L', r, k));
            p.table = new MaskedBox(QLatin1String(kTableMask), this);
            p.table->setObjectName(scheduleMember('T', r, k));
            p.table->setFixedWidth(p.table->fontMetrics().horizontalAdvance(u'T') * 4 + 24);
            p.time = new MaskedBox(QLatin1String(kTimeMask), this);
            p.time->setObjectName(scheduleMember('Z', r, k));
            p.time->setFixedWidth(p.time->fontMetrics().horizontalAdvance(u'0') * 5 + 24);
            connect(p.table, &MaskedBox::edited, this,
                    [this, r, k](const QString& t) { state_.typeTable(r, k, t); });
            connect(p.time, &MaskedBox::edited, this,
                    [this, r, k](const QString& t) { state_.typeTime(r, k, t); });
            grid->addWidget(p.caption, k - 1, 0);
            grid->addWidget(p.arrow, k - 1, 1);
            grid->addWidget(p.table, k - 1, 2);
            grid->addWidget(p.time, k - 1, 3);
        }
    }
    // Room for the twelve pairs of the largest round whichever round is shown, so that the
    // panel keeps its size.
    const int rowHeight = pairs_[0][0].table->sizeHint().height();
    for (int k = 0; k < kMostPairs; ++k) grid->setRowMinimumHeight(k, rowHeight);
    // The empty fifth column takes the spare width, so captions and boxes stay together on the
    // left.
    grid->setColumnStretch(4, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
}

void Cont_Zeitplan::refresh() {
    const QColor c = state_.part().sex == Sex::Men ? kMenScheduleColour : kWomenScheduleColour;
    for (int r = 1; r <= kRounds; ++r) {
        roundButtons_[r - 1]->setStyleSheet(state_.highlightedRound() == r
                                                ? QStringLiteral("color: rgb(255, 0, 255);")
                                                : QStringLiteral("color: black;"));
        // The pairs of all rounds are updated, not just those of the round on show, so that boxes
        // of a round left before are hidden again.
        for (int k = 1; k <= pairCount(r); ++k) {
            const PairBox& b = state_.pair(r, k);
            PairWidgets& p = pairs_[r - 1][k - 1];
            p.table->setValue(b.table);
            p.time->setValue(b.time);
            p.caption->setText(b.caption);
            for (QWidget* w : {static_cast<QWidget*>(p.table), static_cast<QWidget*>(p.time),
                               static_cast<QWidget*>(p.arrow)})
                paintScheduleBox(w, c);
            for (QWidget* w : {static_cast<QWidget*>(p.caption), static_cast<QWidget*>(p.arrow),
                               static_cast<QWidget*>(p.table), static_cast<QWidget*>(p.time)})
                w->setVisible(b.visible);
        }
    }
}

void Cont_Zeitplan::open() {
    // open_ changes only here and in back(), so it stays true while the window itself is hidden,
    // when isVisible() would be false.
    open_ = true;
    // A size already given to the panel is kept; without one it takes the size its layout asks
    // for.
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    show();
    raise();
}

// True lets the caller go on. That is the case when there is nothing to ask or the answer is not
// Yes; after a Yes the result of the save decides.
bool Cont_Zeitplan::settleShownRound() {
    const auto q = state_.saveQuestion();
    if (!q) return true;
    if (platform::messages().present(*q) != platform::Answer::Yes) return true;
    const bool done = platform::show(state_.save());
    refresh();
    return done;
}

void Cont_Zeitplan::pressRound(int round) {
    // After a failed save the old round stays on screen, so the input can be corrected.
    if (!settleShownRound()) return;
    state_.showRound(round);
    refresh();
}

void Cont_Zeitplan::save() {
    platform::show(state_.save());
    refresh();
}

void Cont_Zeitplan::back() {
    // A failed save keeps the panel open, and closed() is not emitted.
    if (!settleShownRound()) return;
    open_ = false;
    hide();
    emit closed();
}

// True means the part may be switched. A closed panel never holds the switch up, and neither does
// an answer other than Yes; only a save that was wanted and failed does.
bool Cont_Zeitplan::leavePart() {
    if (!open_) return true;
    const auto q = state_.partSwitchQuestion();
    if (!q || platform::messages().present(*q) != platform::Answer::Yes) return true;
    const bool done = platform::show(state_.save());
    refresh();
    return done;
}

void Cont_Zeitplan::enterPart(Part part) {
    state_.reset();
    state_.setPart(part);
    // Needed even when no round is shown again below, since the colour of the boxes depends on the
    // part.
    refresh();
    // The round shown before is loaded again for the new part, so the user stays in the same
    // round. With no round (0) or a closed panel the boxes stay as the reset left them.
    if (open_ && state_.shownRound() != 0) pressRound(state_.shownRound());
}

void Cont_Zeitplan::contextMenuEvent(QContextMenuEvent* e) {
    // Accepting the event keeps it from travelling on to the parent window, whose own right-click
    // handling would otherwise run.
    e->accept();
    platform::messages().timed(QStringLiteral("Zeitplan Menü aktiv !\n\nRechts-Click erst wieder "
                                              "aktiv wenn Zeitplan geschlossen !"),
                               1800);
}

}  // namespace knockout::top48
