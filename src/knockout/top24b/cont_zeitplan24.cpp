#include "knockout/top24b/cont_zeitplan24.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "knockout/common/masked_box.h"
#include "knockout/common/schedule_buttons.h"
#include "knockout/top24b/cont_zp_autom24.h"
#include "knockout/top48/schedule_bracket.h"
#include "knockout/top48/schedule_text.h"
#include "platform/named_button.h"
#include "platform/scanner_hold.h"

namespace knockout::top24b {
Cont_Zeitplan24::Cont_Zeitplan24(ScheduleHost24 host, QWidget* window)
    : QFrame(window), host_(std::move(host)) {
    setObjectName(QStringLiteral("Cont_Zeitplan"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    build();
    automatic_ = new Cont_ZpAutom24(window);
    connect(automatic_, &Cont_ZpAutom24::planRequested, this, &Cont_Zeitplan24::fill);
    refresh();
    hide();
    platform::holdScannerWhileShown(this);
}

QWidget* Cont_Zeitplan24::buildButtons() {
    const ScheduleButtons buttons = buildScheduleButtons(this, kScheduleRounds);
    for (int r = 1; r <= kScheduleRounds; ++r) {
        QPushButton* b = buttons.rounds[std::size_t(r - 1)];
        connect(b, &QPushButton::clicked, this, [this, r] { pressRound(r); });
        roundButtons_[std::size_t(r - 1)] = b;
    }
    QWidget* group = buttons.group;
    QPushButton* back = buttons.back;
    QPushButton* save = buttons.save;
    QPushButton* automatic = buttons.automatic;
    connect(back, &QPushButton::clicked, this, &Cont_Zeitplan24::back);
    connect(save, &QPushButton::clicked, this, &Cont_Zeitplan24::save);
    connect(automatic, &QPushButton::clicked, this, [this] {
        // Beside the panel where the window has room, else at its right edge.
        QWidget* window = parentWidget();
        automatic_->adjustSize();
        const int right = window->width() - automatic_->width() - 8;
        automatic_->move(std::max(0, std::min(geometry().right() + 8, right)), y());
        automatic_->open();
    });
    return group;
}

void Cont_Zeitplan24::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(buildButtons(), 0, Qt::AlignLeft);
    // Pair k of every round shares row k: only one round is shown at a time.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    for (int r = 1; r <= kScheduleRounds; ++r) {
        for (int k = 1; k <= kPairsPerRound; ++k) {
            PairWidgets& p = pairs_[std::size_t(r - 1)][std::size_t(k - 1)];
            p.table = new MaskedBox(QLatin1String(top48::kTableMask), this);
            p.table->setObjectName(scheduleMember('T', r, k));
            p.table->setFixedWidth(p.table->fontMetrics().horizontalAdvance(u'T') * 4 + 24);
            p.time = new MaskedBox(QLatin1String(top48::kTimeMask), this);
            p.time->setObjectName(scheduleMember('Z', r, k));
            p.time->setFixedWidth(p.time->fontMetrics().horizontalAdvance(u'0') * 5 + 24);
            p.arrow = new QLabel(QStringLiteral("<"), this);
            p.arrow->setObjectName(scheduleMember('L', r, k));
            connect(p.table, &MaskedBox::edited, this,
                    [this, r, k](const QString& t) { state_.typeTable(r, k, t); });
            connect(p.time, &MaskedBox::edited, this,
                    [this, r, k](const QString& t) { state_.typeTime(r, k, t); });
            grid->addWidget(p.table, k - 1, 0);
            grid->addWidget(p.time, k - 1, 1);
            grid->addWidget(p.arrow, k - 1, 2);
        }
    }
    const int rowHeight = pairs_[0][0].table->sizeHint().height();
    for (int k = 0; k < kPairsPerRound; ++k) grid->setRowMinimumHeight(k, rowHeight);
    grid->setColumnStretch(3, 1);
    outer->addLayout(grid);
    outer->addStretch(1);
}

void Cont_Zeitplan24::refresh() {
    const QColor c = state_.offset() == 0 ? kMenScheduleColour : kWomenScheduleColour;
    for (int r = 1; r <= kScheduleRounds; ++r) {
        roundButtons_[std::size_t(r - 1)]->setStyleSheet(
            state_.highlightedRound() == r ? QStringLiteral("color: rgb(255, 0, 255);")
                                           : QStringLiteral("color: black;"));
        for (int k = 1; k <= kPairsPerRound; ++k) {
            const PairBox24& b = state_.pair(r, k);
            PairWidgets& p = pairs_[std::size_t(r - 1)][std::size_t(k - 1)];
            p.table->setValue(b.table);
            p.time->setValue(b.time);
            paintScheduleBox(p.table, c);
            paintScheduleBox(p.time, c);
            for (QWidget* w : {static_cast<QWidget*>(p.arrow), static_cast<QWidget*>(p.table),
                               static_cast<QWidget*>(p.time)})
                w->setVisible(b.visible);
        }
    }
}

void Cont_Zeitplan24::open() {
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    show();
    raise();
}

void Cont_Zeitplan24::ask(LeaveBy by) {
    const auto q = state_.question(by);
    if (q && platform::messages().present(*q) == platform::Answer::Yes) save();
}

void Cont_Zeitplan24::pressRound(int round) {
    ask(LeaveBy::RoundButton);
    state_.showRound(round, host_.openBracket());
    refresh();
}

void Cont_Zeitplan24::save() {
    // Only an open round with unsaved input writes; a missing bracket is built first.
    if (state_.openRound() == 0 || !state_.marked(state_.openRound())) return;
    store::Table* bracket = host_.ensureBracket(false);
    if (!bracket || !state_.save(*bracket)) return;
    host_.planWritten();
    platform::messages().timed(QStringLiteral("Erledigt !"), 1500);
}

void Cont_Zeitplan24::back() {
    ask(LeaveBy::Close);
    hide();
    emit closed();
}

void Cont_Zeitplan24::leaveSex() {
    if (isVisible()) ask(LeaveBy::SexChange);
    state_.reset();
    refresh();
}

void Cont_Zeitplan24::enterSex(int offset) {
    state_.setOffset(offset);
    refresh();
    if (isVisible() && state_.openRound() != 0 && host_.openBracket())
        pressRound(state_.openRound());
}

void Cont_Zeitplan24::fill() {
    state_.reset();
    refresh();
    store::Table* bracket = host_.ensureBracket(true);
    state_.clearMarks();
    const int written =
        bracket ? top48::applyPlan(*bracket, top24bAutomaticPlan(automatic_->request())) : 0;
    if (written > 0) host_.planWritten();
    platform::messages().timed(written > 0 ? QStringLiteral("Zeitplan eingetragen !")
                                           : QStringLiteral("Turnier schon beendet, kein Eintrag "
                                                            "mehr möglich !"),
                               2000, {}, platform::Icon::Question);
    automatic_->leave();
    refresh();
}

void Cont_Zeitplan24::contextMenuEvent(QContextMenuEvent* e) {
    e->accept();
    platform::messages().timed(QStringLiteral("Zeitplan Menü aktiv !\n\nRechts-Click erst wieder "
                                              "aktiv wenn Zeitplan geschlossen !"),
                               1800);
}

}  // namespace knockout::top24b
