/*
 * Shows the schedule state as rows of boxes and turns clicks and typing into calls on that state.
 * Typing goes into the state at once, and refresh() copies the state back into the widgets after
 * an action has changed it. Changing the round, closing the panel and leaving a view first go
 * through settle(), which deals with unsaved typing and can stop the step. On a change of view the
 * window calls leaveView() before it switches and enterView() afterwards.
 */
#include "knockout/common/schedule_panel.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "knockout/common/auto_schedule_panel.h"
#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_widgets.h"
#include "platform/named_button.h"
#include "platform/scanner_hold.h"

namespace knockout {

// state_ is set up before the body runs because build() takes the numbers of rounds and pairs from
// it. refresh() in turn needs the widgets that build() creates.
SchedulePanel::SchedulePanel(const ScheduleDescriptor& schedule, ScheduleBracket& bracket,
                             QWidget* window)
    : QFrame(window), state_(schedule, bracket) {
    setObjectName(QStringLiteral("Cont_Zeitplan"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    build();
    // The automatic panel is a child of the window, not of this panel, so it can lie outside this
    // panel's area.
    automatic_ = new AutoSchedulePanel(
        schedule.separateCaption, schedule.simultaneousCaption, schedule.simultaneousChosen,
        [this](const AutoScheduleInputs& in) {
            // The boxes are refreshed before the outcome goes back, so they already show the
            // state's new contents when the automatic panel deals with it.
            platform::Outcome o = state_.planAutomatically(in);
            refresh();
            if (state_.wrote()) emit planWritten();
            return o;
        },
        window);
    refresh();
    hide();
    platform::holdScannerWhileShown(this);
}

// Fills roundButtons_ in round order; refresh() relies on the button of round r being at r - 1.
QWidget* SchedulePanel::buildButtons() {
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Cmd_Shape"));
    shape->setFrameShape(QFrame::Box);
    auto* group = new QWidget(shape);
    group->setObjectName(QStringLiteral("Cmd_Group"));
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(4, 4, 4, 4);
    const QString roundTip = QStringLiteral("Änderungen Zeitplan für noch ausstehende Spiele.");
    for (int r = 1; r <= state_.rounds(); ++r) {
        // Keeps the name's bytes alive for the call below, which takes a bare pointer.
        const QByteArray name = QStringLiteral("Cmd_Runde%1").arg(r).toLatin1();
        QPushButton* b =
            platform::namedButton(group, name.constData(), QStringLiteral("Runde %1").arg(r),
                                  roundTip, platform::AutoDefault::Off);
        connect(b, &QPushButton::clicked, this, [this, r] { pressRound(r); });
        roundButtons_.push_back(b);
        row->addWidget(b);
    }
    QPushButton* back =
        platform::namedButton(group, "Cmd_Beenden", QStringLiteral("Zurück zum Hauptmenü"), {},
                              platform::AutoDefault::Off);
    QPushButton* save = platform::namedButton(
        group, "Cmd_Save", QStringLiteral("Speichern"),
        QStringLiteral("Speichern der Zeitplan-Änderungen.  (Anzeige Zeitplan im Ausdruck "
                       "KO-Felder)."),
        platform::AutoDefault::Off);
    QPushButton* automatic = platform::namedButton(
        group, "Cmd_Automatik", QStringLiteral("Zeitplan-Automatik"),
        QStringLiteral("Automatisches eintragen des Zeitplans."), platform::AutoDefault::Off);
    for (QPushButton* b : {back, save, automatic}) row->addWidget(b);
    connect(back, &QPushButton::clicked, this, &SchedulePanel::closePanel);
    // The result of the save is not needed here, as nothing follows that a refusal would have to
    // stop.
    connect(save, &QPushButton::clicked, this, [this] {
        saveShown();
        refresh();
    });
    connect(automatic, &QPushButton::clicked, this, &SchedulePanel::showAutomatic);
    auto* shapeLayout = new QVBoxLayout(shape);
    shapeLayout->setContentsMargins(2, 2, 2, 2);
    shapeLayout->addWidget(group);
    return shape;
}

// Creates the widgets for every round once; afterwards refresh() only changes their contents and
// visibility. The first round must have at least one pair, because its first table box supplies
// the row height.
void SchedulePanel::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(buildButtons(), 0, Qt::AlignLeft);
    // Pair k of every round shares row k: only one round is shown at a time.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    const bool captions = state_.schedule().layout != nullptr;
    int most = 0;
    for (int r = 1; r <= state_.rounds(); ++r) {
        // Adds a vector of empty PairWidgets for this round. The reference stays valid for the
        // rest of the pass, since pairs_ grows again only in the next one.
        std::vector<PairWidgets>& round = pairs_.emplace_back(state_.pairCount(r));
        most = std::max(most, int(round.size()));
        for (int k = 1; k <= int(round.size()); ++k) {
            PairWidgets& p = round[k - 1];
            // Without a layout the caption pointer stays null, which refresh() checks, and column
            // 0 stays empty.
            if (captions) {
                p.caption = new QLabel(this);
                p.caption->setObjectName(boxMember('M', r, k));
                p.caption->setMinimumWidth(240);
                grid->addWidget(p.caption, k - 1, 0);
            }
            p.arrow = new QLabel(QStringLiteral("<"), this);
            p.arrow->setObjectName(boxMember('L', r, k));
            p.table = new MaskedBox(QLatin1String(kTableMask), this);
            p.table->setObjectName(boxMember('T', r, k));
            // Room for the four positions of "T 99", measured by the letter T, plus 24 pixels.
            p.table->setFixedWidth(p.table->fontMetrics().horizontalAdvance(u'T') * 4 + 24);
            p.time = new MaskedBox(QLatin1String(kTimeMask), this);
            p.time->setObjectName(boxMember('Z', r, k));
            p.time->setFixedWidth(p.time->fontMetrics().horizontalAdvance(u'0') * 5 + 24);
            // r and k are captured by value, so each box reports under its own round and pair. As
            // the state receives each edit, a later refresh() writes back the state's text rather
            // than an outdated one.
            connect(p.table, &MaskedBox::edited, this,
                    [this, r, k](const QString& t) { state_.typeTable(r, k, t); });
            connect(p.time, &MaskedBox::edited, this,
                    [this, r, k](const QString& t) { state_.typeTime(r, k, t); });
            grid->addWidget(p.arrow, k - 1, 1);
            grid->addWidget(p.table, k - 1, 2);
            grid->addWidget(p.time, k - 1, 3);
        }
    }
    // Room for the pairs of the largest round whichever round is shown, so that the panel keeps
    // its size.
    const int rowHeight = pairs_[0][0].table->sizeHint().height();
    for (int k = 0; k < most; ++k) grid->setRowMinimumHeight(k, rowHeight);
    // Column 4 holds nothing and takes the spare width, which keeps the boxes together at the
    // left.
    grid->setColumnStretch(4, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
}

// Copies one way, from the state to the widgets. It visits the pairs of all rounds, so the boxes
// of a round no longer shown are hidden in the same pass.
void SchedulePanel::refresh() {
    const QColor c = scheduleColour(state_.women());
    for (int r = 1; r <= int(pairs_.size()); ++r) {
        roundButtons_[r - 1]->setStyleSheet(state_.highlightedRound() == r
                                                ? QStringLiteral("color: rgb(255, 0, 255);")
                                                : QStringLiteral("color: black;"));
        for (int k = 1; k <= int(pairs_[r - 1].size()); ++k) {
            const SchedulePair& b = state_.pair(r, k);
            PairWidgets& p = pairs_[r - 1][k - 1];
            p.table->setValue(b.table);
            p.time->setValue(b.time);
            for (QWidget* w : {static_cast<QWidget*>(p.table), static_cast<QWidget*>(p.time),
                               static_cast<QWidget*>(p.arrow)}) {
                colourBox(w, c);
                w->setVisible(b.visible);
            }
            if (p.caption) {
                p.caption->setText(b.caption);
                p.caption->setVisible(b.visible);
            }
        }
    }
}

void SchedulePanel::open() {
    if (state_.schedule().openShowsNoRound) {
        state_.reset();
        refresh();
    }
    open_ = true;
    // A size that was set explicitly is kept; only a panel that was never resized gets its natural
    // size.
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    show();
    raise();
}

// planWritten depends on wrote(), not on the returned result, so the signal follows what reached
// the bracket. The caller refreshes the boxes.
bool SchedulePanel::saveShown() {
    const bool done = platform::show(state_.save());
    if (state_.wrote()) emit planWritten();
    return done;
}

// No question, or any answer other than Yes, lets the caller go on. Only a Yes followed by a
// refused save returns false, and the caller must then leave the round, view or panel as it is.
bool SchedulePanel::settle(const std::optional<platform::Message>& q) {
    if (!q) return true;
    if (platform::messages().present(*q) != platform::Answer::Yes) {
        state_.declined();
        return true;
    }
    const bool done = saveShown();
    refresh();
    return done;
}

// The question comes before showRound() because a Yes saves the round that is still shown.
void SchedulePanel::pressRound(int round) {
    if (!settle(state_.roundQuestion())) return;
    state_.showRound(round);
    refresh();
}

bool SchedulePanel::closePanel() {
    // A closed panel counts as success, so callers need not check isOpen() first.
    if (!open_) return true;
    if (!settle(state_.closeQuestion())) return false;
    // Cleared before the signal, so that a slot connected to closed() already finds isOpen()
    // false.
    open_ = false;
    hide();
    emit closed();
    return true;
}

bool SchedulePanel::leaveView() {
    if (!open_) return true;
    return settle(state_.viewQuestion());
}

// Asks nothing before the reset, so leaveView() must have settled unsaved typing beforehand.
void SchedulePanel::enterView(int view) {
    state_.reset();
    state_.setView(view);
    refresh();
    if (open_ && state_.shownRound() != 0) pressRound(state_.shownRound());
}

void SchedulePanel::showAutomatic() {
    // Below the panel where the window has room, else at its bottom edge.
    QWidget* window = parentWidget();
    // The height used below is only right after this call.
    automatic_->adjustSize();
    const int bottom = window->height() - automatic_->height() - 8;
    // Both panels are children of the window and share its coordinates. With a window 600 high and
    // an automatic panel 150 high, bottom is 442; if this panel ends at 500, the smaller of 508
    // and 442 is taken. The 0 keeps the top edge visible in a very low window.
    automatic_->move(x(), std::max(0, std::min(geometry().bottom() + 8, bottom)));
    automatic_->open();
}

void SchedulePanel::contextMenuEvent(QContextMenuEvent* e) {
    // Accepting the event keeps it from passing on to the parent window.
    e->accept();
    platform::messages().timed(QStringLiteral("Zeitplan Menü aktiv !\n\nRechts-Click erst wieder "
                                              "aktiv wenn Zeitplan geschlossen !"),
                               1800);
}

}  // namespace knockout
