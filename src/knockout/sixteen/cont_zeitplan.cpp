/*
 * Shows and edits the tables and times of a draw's matches, one round at a time, in a panel over
 * the window. Typed text goes straight into state_, and refresh copies the state back into the
 * boxes and colours. Before the round, the draw or the panel is left, settle asks about entries
 * not yet saved. A change of draw therefore takes two calls: leaveDraw while the old draw is still
 * set, then enterDraw, which resets the state without asking.
 */
#include "knockout/sixteen/cont_zeitplan.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_buttons.h"
#include "knockout/sixteen/cont_zp_autom.h"
#include "platform/named_button.h"
#include "platform/scanner_hold.h"

namespace knockout::sixteen {
namespace {

const QColor kMainColour(255, 255, 185);
const QColor kConsolationColour(255, 222, 200);

}  // namespace

Cont_Zeitplan::Cont_Zeitplan(Ko16ScheduleState::Bracket bracket, QWidget* window)
    : QFrame(window), state_(std::move(bracket)) {
    setObjectName(QStringLiteral("Cont_Zeitplan"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The buttons and boxes have to exist before refresh runs below, since it goes through both
    // arrays.
    build();
    // The second panel is a child of the window and not of this frame, so it can stand beside the
    // frame without being clipped by it.
    automatic_ = new Cont_ZpAutom(state_, window);
    connect(automatic_, &Cont_ZpAutom::planned, this, &Cont_Zeitplan::refresh);
    refresh();
    hide();
    platform::holdScannerWhileShown(this);
}

QWidget* Cont_Zeitplan::buildButtons() {
    const ScheduleButtons buttons = scheduleButtons(this, kScheduleRounds);
    for (int r = 1; r <= kScheduleRounds; ++r) {
        QPushButton* b = buttons.rounds[std::size_t(r - 1)];
        // Rounds and matches count from 1 in the state and in the signals, while the arrays count
        // from 0; hence the r - 1 and k - 1 throughout.
        connect(b, &QPushButton::clicked, this, [this, r] { pressRound(r); });
        roundButtons_[std::size_t(r - 1)] = b;
    }
    QPushButton* automatic = buttons.automatic;
    connect(buttons.back, &QPushButton::clicked, this, &Cont_Zeitplan::close);
    connect(buttons.save, &QPushButton::clicked, this, &Cont_Zeitplan::save);
    // automatic_ is created only after build, so the handler reads it through this at the click.
    connect(automatic, &QPushButton::clicked, this, [this] {
        // Beside the panel where the window has room, else at its right edge.
        QWidget* window = parentWidget();
        automatic_->adjustSize();
        const int right = window->width() - automatic_->width() - 8;
        // With a window 1000 wide and a panel of 300, right is 692. A frame ending at 500 puts the
        // panel at 508, one ending at 800 would give 808 and is held at 692. If the panel is wider
        // than the window, the outer max keeps it at 0.
        automatic_->move(std::max(0, std::min(geometry().right() + 8, right)), y());
        automatic_->open();
    });
    return buttons.group;
}

void Cont_Zeitplan::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(buildButtons(), 0, Qt::AlignLeft);
    // Match k of every round shares row k: only one round is shown at a time.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    for (int r = 1; r <= kScheduleRounds; ++r) {
        for (int k = 1; k <= kMatchesPerRound; ++k) {
            Boxes& b = boxes_[std::size_t(r - 1)][std::size_t(k - 1)];
            b.table = new MaskedBox(QStringLiteral("T 99"), this);
            b.table->setObjectName(scheduleBoxName('T', r, k));
            b.table->setFixedWidth(b.table->fontMetrics().horizontalAdvance(u'T') * 4 + 24);
            b.time = new MaskedBox(QStringLiteral("99:99"), this);
            b.time->setObjectName(scheduleBoxName('Z', r, k));
            b.time->setFixedWidth(b.time->fontMetrics().horizontalAdvance(u'0') * 5 + 24);
            b.arrow = new QLabel(QStringLiteral("<"), this);
            b.arrow->setObjectName(scheduleBoxName('L', r, k));
            // r and k are captured by value, because the loop variables are gone when the signal
            // arrives.
            connect(b.table, &MaskedBox::edited, this,
                    [this, r, k](const QString& t) { state_.typeTable(r, k, t); });
            connect(b.time, &MaskedBox::edited, this,
                    [this, r, k](const QString& t) { state_.typeTime(r, k, t); });
            grid->addWidget(b.table, k - 1, 0);
            grid->addWidget(b.time, k - 1, 1);
            grid->addWidget(b.arrow, k - 1, 2);
        }
    }
    const int rowHeight = boxes_[0][0].table->sizeHint().height();
    // A grid row whose widgets are all hidden would shrink to nothing. The fixed minimum keeps
    // each match at its height whichever round is shown.
    for (int k = 0; k < kMatchesPerRound; ++k) grid->setRowMinimumHeight(k, rowHeight);
    // The empty fourth column takes the spare width, so the boxes stay together on the left.
    grid->setColumnStretch(3, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
}

void Cont_Zeitplan::refresh() {
    const QColor c = state_.shownDraw() == u'H' ? kMainColour : kConsolationColour;
    for (int r = 1; r <= kScheduleRounds; ++r) {
        roundButtons_[std::size_t(r - 1)]->setStyleSheet(
            state_.highlightedRound() == r ? QStringLiteral("color: rgb(255, 0, 255);")
                                           : QStringLiteral("color: black;"));
        for (int k = 1; k <= kMatchesPerRound; ++k) {
            const Ko16Box& box = state_.box(r, k);
            Boxes& b = boxes_[std::size_t(r - 1)][std::size_t(k - 1)];
            b.table->setValue(box.table);
            b.time->setValue(box.time);
            for (QWidget* w : {static_cast<QWidget*>(b.table), static_cast<QWidget*>(b.time),
                               static_cast<QWidget*>(b.arrow)}) {
                paintScheduleBox(w, c);
                // Table, time and arrow of a match appear and vanish together; the state decides
                // which matches are visible.
                w->setVisible(box.visible);
            }
        }
    }
}

void Cont_Zeitplan::open(int d0, QChar d1) {
    state_.setShown(d0, d1);
    state_.reset();
    refresh();
    open_ = true;
    // adjustSize is used only while no size has been set explicitly, so a size given earlier
    // survives reopening.
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    show();
    raise();
}

void Cont_Zeitplan::settle(Ko16ScheduleState::Leaving how) {
    // The state returns no question when there is nothing to ask, and the caller simply goes on.
    const auto q = state_.saveQuestion(how);
    if (!q) return;
    // Any answer other than Yes discards the entries. There is no way to stay: the callers carry
    // on in both cases.
    if (platform::messages().present(*q) == platform::Answer::Yes)
        platform::show(state_.save());
    else
        state_.discard();
}

void Cont_Zeitplan::pressRound(int round) {
    // The question comes before showRound, while the state still stands on the round that was
    // edited.
    settle(Ko16ScheduleState::Leaving::OtherRound);
    state_.showRound(round);
    refresh();
}

void Cont_Zeitplan::save() {
    platform::show(state_.save());
    refresh();
}

void Cont_Zeitplan::close() {
    // A second call does nothing, so closed() is emitted once for each opening.
    if (!open_) return;
    settle(Ko16ScheduleState::Leaving::Close);
    open_ = false;
    hide();
    emit closed();
}

void Cont_Zeitplan::leaveDraw() {
    if (open_) settle(Ko16ScheduleState::Leaving::OtherDraw);
}

void Cont_Zeitplan::enterDraw(int d0, QChar d1) {
    state_.setShown(d0, d1);
    state_.reset();
    // A remembered round of 0 means there is none to return to. While the panel is closed no round
    // is brought back here; the draw is only set for later.
    if (open_ && state_.rememberedRound() != 0) state_.showRound(state_.rememberedRound());
    refresh();
}

void Cont_Zeitplan::contextMenuEvent(QContextMenuEvent* e) {
    // Accepting the event keeps it from travelling on to the parent window, so a right click on
    // the panel brings this notice only.
    e->accept();
    platform::messages().timed(QStringLiteral("Zeitplan Menü aktiv !\n\nRechts-Click erst wieder "
                                              "aktiv wenn Zeitplan geschlossen !"),
                               1800);
}

}  // namespace knockout::sixteen
