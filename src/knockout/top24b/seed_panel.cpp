/*
 * Builds the panel's widgets, forwards clicks as signals and keeps the state of the hidden switch;
 * the seeding itself happens in the window that receives the signals. Changing the sex goes
 * through reset, which restores the lists and the two new group names but leaves the switch as it
 * was. The switch label has its own path: its mouse presses arrive in eventFilter, which flips the
 * flag and has showSwitch repaint text and colour from it.
 */
#include "knockout/top24b/seed_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "knockout/common/top_bar.h"
#include "platform/named_button.h"

namespace knockout::top24b {

SeedPanel::SeedPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Cont1_m"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    switch_ = new QLabel(this);
    switch_->setObjectName(QStringLiteral("Lbl_Trostrunde"));
    switch_->setToolTip(QStringLiteral("S-A-rM "));
    switch_->setAutoFillBackground(true);
    // A QLabel has no clicked signal, so the panel watches its events instead.
    switch_->installEventFilter(this);
    grid->addWidget(switch_, 0, 0, 1, 4);
    rows_.build(
        this, grid, 4, [](int k) { return QStringLiteral("Label%1").arg(k); },
        [this](int k) { emit chosen(k); }, [this](int k) { emit placesRequested(k); });
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    // The default names such as "H_17" fill all four characters; setText would cut a longer one.
    text1_->setMaxLength(4);
    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setMaxLength(4);
    auto* build = platform::namedButton(this, "Cmd_Gruppe1u2", QStringLiteral("Gruppen 17-24"));
    grid->addWidget(text1_, 5, 0, 1, 2);
    grid->addWidget(text2_, 5, 2, 1, 2);
    grid->addWidget(build, 6, 0, 1, 4);
    connect(build, &QPushButton::clicked, this, &SeedPanel::buildGroupsRequested);
    auto* hide = platform::namedButton(this, "Command1", QStringLiteral("Aus- blenden"));
    grid->addWidget(hide, 7, 0, 1, 4);
    connect(hide, &QPushButton::clicked, this, &QWidget::hide);
    showSwitch();
    // Must come after the rows and both name fields exist, since reset writes to them.
    reset(false);
}

void SeedPanel::setLetterHints(const std::array<QString, 4>& groups) {
    // Letters count from 1 and the array from 0: letter 4 (D) shows groups[3].
    for (int k = 1; k <= 4; ++k) rows_.letter(k)->setToolTip(groups[std::size_t(k - 1)]);
}

void SeedPanel::reset(bool women) {
    rows_.reset(women);
    // Names the operator typed are overwritten here.
    text1_->setText(women ? QStringLiteral("D_17") : QStringLiteral("H_17"));
    text2_->setText(women ? QStringLiteral("D_21") : QStringLiteral("H_21"));
    const QColor names = women ? QColor(255, 210, 180) : QColor(255, 255, 181);
    colourControl(text1_, names);
    colourControl(text2_, names);
}

bool SeedPanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == switch_ && e->type() == QEvent::MouseButtonPress) {
        // Shift is part of the mask so that Ctrl+Alt+Shift fails the comparison; modifiers outside
        // the mask, such as Meta, make no difference.
        const auto* m = static_cast<QMouseEvent*>(e);
        // Only a right click with exactly Ctrl and Alt held turns the switch.
        if (m->button() == Qt::RightButton &&
            (m->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) ==
                (Qt::ControlModifier | Qt::AltModifier)) {
            // No signal goes out: the window reads the flag at the next pick, so players already
            // seeded stay where they are.
            trostrunde_ = !trostrunde_;
            showSwitch();
        }
        // Every press on the label is consumed, whether or not it turned the switch.
        return true;
    }
    return QFrame::eventFilter(watched, e);
}

void SeedPanel::showSwitch() {
    switch_->setText(trostrunde_ ? QStringLiteral("Damen= Pl.17-32")
                                 : QStringLiteral("A-D  6er  Gruppen"));
    colourFrame(switch_, trostrunde_ ? QColor(128, 255, 255) : QColor(255, 255, 0));
}

}  // namespace knockout::top24b
