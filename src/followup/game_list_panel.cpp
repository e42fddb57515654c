/*
 * Collects the schedule file, the number of winning games and the round order for one named group
 * and has its game table built from them. openFor sets the group and shows the panel, build asks
 * before replacing a table and runs the builder, and the panel hides after success. It also hides
 * when the focus moves to another control of the same window, which it learns from an
 * application-wide signal.
 */
#include "followup/game_list_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/winning_games_choice.h"

namespace followup {

namespace {

const QString kNormal = QLatin1String(kNormalSchedule);
const QString kExtra = QLatin1String(kTwoGroupSchedule);

}  // namespace

GameListPanel::GameListPanel(const store::WorkFolder& work, QString displayDir, QWidget* parent)
    : QFrame(parent), work_(work), displayDir_(std::move(displayDir)) {
    setObjectName(QStringLiteral("Container2"));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setAutoFillBackground(true);
    buildControls();
    // An explicit hide keeps the panel closed when its parent is shown; otherwise it would appear
    // together with the page.
    hide();
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { focusMoved(now); });
}

// The child widgets are destroyed after this body has run, and a focus change at that moment would
// still reach the handler, on an object whose own members are already gone.
GameListPanel::~GameListPanel() {
    disconnect(focusWatch_);
}

void GameListPanel::buildControls() {
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Gruppe:"), this));
    group_ = new QLabel(this);
    group_->setObjectName(QStringLiteral("Lab_Gruppe"));
    QFont bold = group_->font();
    bold.setBold(true);
    group_->setFont(bold);
    head->addWidget(group_);
    head->addStretch();
    root->addLayout(head);

    auto* grid = new QGridLayout;
    auto* sysLabel = new QLabel(QStringLiteral("System-File"), this);
    system_ = new QComboBox(this);
    system_->setObjectName(QStringLiteral("Combo_system"));
    system_->addItems({kNormal, kExtra});
    system_->setToolTip(
        QStringLiteral("Bei einer Endrunde aus 2 Vorrunden-Gruppen das Spezial-System-File "
                       "'Ext_2_20.sys' wählen."));
    system_->setAutoFillBackground(true);
    // activated reports choices made by the user only. Code that calls setCurrentText therefore
    // does not start the file check and has to call colourSchedule itself.
    connect(system_, &QComboBox::activated, this, [this] { scheduleChosen(); });
    grid->addWidget(sysLabel, 0, 0);
    grid->addWidget(system_, 0, 1, 1, 2);

    grid->addWidget(new QLabel(QStringLiteral("Einstellung:"), this), 1, 0);
    winning_ = new QButtonGroup(this);
    grid->addWidget(platform::winningGamesChoice(this, winning_), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Gewinnsätze"), this), 1, 2);

    changedOrder_ = new QCheckBox(QStringLiteral("geä. Rundenfolge aktiv."), this);
    changedOrder_->setObjectName(QStringLiteral("Check_runde_neu"));
    auto* order =
        platform::namedButton(this, "Cmd_Runde_neu", QStringLiteral("Rundenfolge änderm."), {},
                              platform::AutoDefault::Off);
    connect(order, &QPushButton::clicked, this, [this] {
        // Does nothing as long as no roundOrder_ function is set. The schedule is read at the
        // click, so the selection of that moment counts.
        if (roundOrder_) roundOrder_(system_->currentText(), window());
    });
    grid->addWidget(changedOrder_, 2, 0, 1, 2);
    grid->addWidget(order, 2, 2);
    root->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* create = platform::namedButton(this, "Cmd_Liste_erstellen",
                                         QStringLiteral("Spielfolge-Ablauf erstellen"), {},
                                         platform::AutoDefault::Off);
    auto* cancel = platform::namedButton(this, "Cmd_Abbr", QStringLiteral("Abbr."), {},
                                         platform::AutoDefault::Off);
    connect(create, &QPushButton::clicked, this, [this] { build(); });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    buttons->addWidget(create);
    buttons->addStretch();
    buttons->addWidget(cancel);
    root->addLayout(buttons);
    colourSchedule();
}

// Each opening starts with the two-group schedule, whatever was selected before. The number of
// winning games and the check box keep their last setting. The focus is moved into the panel so
// that leaving it later can be noticed.
void GameListPanel::openFor(const QString& name) {
    name_ = name.trimmed();
    group_->setText(name_);
    system_->setCurrentText(kExtra);
    colourSchedule();
    adjustSize();
    if (QWidget* p = parentWidget()) move((p->width() - width()) / 2, (p->height() - height()) / 3);
    show();
    raise();
    system_->setFocus(Qt::OtherFocusReason);
}

GameListRequest GameListPanel::request() const {
    GameListRequest r;
    r.name = name_;
    r.scheduleFile = system_->currentText();
    // checkedId gives -1 when no button of the group is checked.
    r.winningGames = winning_->checkedId();
    r.changedOrder = changedOrder_->isChecked();
    return r;
}

void GameListPanel::scheduleChosen() {
    if (!work_.exists(system_->currentText())) {
        // Falls back before the message opens, so the box already shows the schedule that will be
        // used.
        system_->setCurrentText(kNormal);
        platform::messages().tell(
            QStringLiteral("Es fehlt ihnen das System-File: 'Ext_2_20.sys'.\n\n"
                           "Vermutlich wurden beim letzten Update nicht alle Files entpackt !"),
            QStringLiteral("ACHTUNG:"));
    }
    colourSchedule();
}

// Pink marks the two-group schedule, grey any other. The colour is set for three roles because
// widget styles differ in which one they paint a combo box with.
void GameListPanel::colourSchedule() {
    QPalette p = system_->palette();
    const QColor c =
        system_->currentText() == kExtra ? QColor(255, 191, 191) : QColor(222, 222, 222);
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    system_->setPalette(p);
}

// The settings are read once, so the question and the builder work with the same name. After a
// refusal or failure the panel stays open with its settings for another attempt.
void GameListPanel::build() {
    const GameListRequest r = request();
    if (const auto question = followUpOverwriteQuestion(work_, r.name)) {
        if (platform::messages().present(*question) != platform::Answer::Yes) return;
    }
    if (platform::show(buildFollowUpGameList(work_, r, displayDir_))) hide();
}

void GameListPanel::focusMoved(QWidget* now) {
    // Dialogs, message boxes and the combo's list are other windows: the panel stays.
    if (!isVisible() || now == nullptr || now->window() != window()) return;
    // isAncestorOf is false for the panel itself, so focus on the panel needs its own test.
    if (now != this && !isAncestorOf(now)) hide();
}

}  // namespace followup
