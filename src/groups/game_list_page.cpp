/*
 * Lets the operator collect groups in a chosen list and builds a game table for each, in list
 * order. The page holds its own copy of the group rows; it fills the choice list and supplies the
 * counts and built marks that buildOne checks. The number of winning games, the schedule file and
 * the round order switch are page settings that apply when a build starts, not when a group is
 * chosen. buildOne asks the operator's questions, calls spiele_liste1 for the table and then
 * registers the group. After a run the chosen list is emptied and the choice list is refilled to
 * show the new marks.
 */
#include "groups/game_list_page.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "groups/game_table_builder.h"
#include "groups/group_registration.h"
#include "groups/round_order_dialog.h"
#include "platform/drop_list.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/winning_games_choice.h"
#include "store/compare.h"

namespace groups {

namespace {

// These names serve both as the combo box entries and as the file names looked up in the work
// folder, so changing a text here also changes which file is read.
const QString kNormal = QStringLiteral("G_2_20ER.SYS");
const QString kExtra = QStringLiteral("EXT_2_20.SYS");
const QString kAchtung = QStringLiteral("ACHTUNG:");

}  // namespace

GameListPage::GameListPage(const store::WorkFolder& work, QWidget* parent)
    : QWidget(parent), work_(work) {
    setObjectName(QStringLiteral("Page2"));
    buildControls();
}

// Creates the widgets first and connects the list and button signals last, because the lambdas use
// choice_, chosen_ and ok_ as soon as a signal arrives.
void GameListPage::buildControls() {
    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Spielfolge erstellen"), this);
    title->setToolTip(
        QStringLiteral("Sobald Spielfolge erstellt ist, kann die Gruppenzuordnung neu "
                       "vergeben werden. (z.B: Spieler ist in 2 Gruppen vertreten !)"));
    root->addWidget(title);

    auto* lists = new QGridLayout;
    auto* auswahl = new QLabel(QStringLiteral("Auswahl"), this);
    auswahl->setToolTip(QStringLiteral("Gruppe ,  Anzahl Tln ,  \"/\"=Spieleliste erstellt."));
    choice_ = new platform::DropList(
        {QStringLiteral("Gr."), QStringLiteral("Anz"), QStringLiteral("/")}, false, this);
    choice_->setObjectName(QStringLiteral("List1"));
    choice_->setToolTip(auswahl->toolTip());
    choice_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chosen_ = new platform::DropList({QStringLiteral("Gr.")}, true, this);
    chosen_->setObjectName(QStringLiteral("List2"));
    chosen_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lists->addWidget(auswahl, 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Gewählt"), this), 0, 2);
    lists->addWidget(choice_, 1, 0);
    auto* movers = new QVBoxLayout;
    auto* addOne = platform::namedButton(this, "cmdAdd", QStringLiteral(">"));
    auto* addAll = platform::namedButton(this, "cmdAddall", QStringLiteral(">>"));
    auto* remOne = platform::namedButton(this, "cmdRemove", QStringLiteral("<"));
    auto* remAll = platform::namedButton(this, "cmdRemoveall", QStringLiteral("<<"));
    for (QPushButton* b : {addOne, addAll, remOne, remAll}) movers->addWidget(b);
    lists->addLayout(movers, 1, 1);
    lists->addWidget(chosen_, 1, 2);
    root->addLayout(lists, 1);

    auto* settings = new QHBoxLayout;
    clickBallLabel_ = new QLabel(QStringLiteral("Einstellung:"), this);
    clickBallLabel_->setObjectName(QStringLiteral("Lbl_Cfg_ClickBall"));
    // A QLabel has no clicked signal, so the page watches the label's events and eventFilter picks
    // out the mouse release.
    clickBallLabel_->installEventFilter(this);
    settings->addWidget(clickBallLabel_);
    winningGroup_ = new QButtonGroup(this);
    QWidget* games = platform::winningGamesChoice(this, winningGroup_);
    // The button id is itself the number of winning games and goes unchanged into winning_. Until
    // the first click the member's initial 3 holds, which is why the label above OK starts with
    // the text for 3.
    connect(winningGroup_, &QButtonGroup::idClicked, this, [this](int g) { chooseWinning(g); });
    settings->addWidget(games);
    auto* gs = new QLabel(QStringLiteral("Gewinnsätze"), this);
    gs->setObjectName(QStringLiteral("Lbl_Gewinnsaetze"));
    settings->addWidget(gs);
    settings->addStretch();
    root->addLayout(settings);

    auto* sys = new QHBoxLayout;
    auto* sysLabel = new QLabel(QStringLiteral("System-File"), this);
    sysLabel->setToolTip(
        QStringLiteral("System nach der die Spielfolge erstellt wird. (normal = G_2_20er.sys)"));
    system_ = new QComboBox(this);
    system_->setObjectName(QStringLiteral("Combo_system"));
    system_->addItems({kNormal, kExtra});
    system_->setAutoFillBackground(true);
    // The activated signal comes only from the operator's own choice, not from setCurrentText. So
    // scheduleChanged can put the normal file back without calling itself, and resetSchedule has
    // to recolour the box on its own.
    connect(system_, &QComboBox::activated, this, [this] { scheduleChanged(); });
    rundeNeu_ = new QCheckBox(QStringLiteral("geä. Rundenfolge aktiv."), this);
    rundeNeu_->setObjectName(QStringLiteral("Check_runde_neu"));
    auto* rundeButton =
        platform::namedButton(this, "Cmd_Runde_neu", QStringLiteral("Rundenfolge änderm."));
    connect(rundeButton, &QPushButton::clicked, this, [this] {
        // The dialog works on the schedule file selected at this moment, and exec blocks the page
        // until it is closed, so the selection cannot change underneath it.
        RundeNeu dialog(work_, system_->currentText(), this);
        dialog.exec();
    });
    sys->addWidget(sysLabel);
    sys->addWidget(system_);
    sys->addWidget(rundeNeu_);
    sys->addWidget(rundeButton);
    root->addLayout(sys);

    auto* bottom = new QHBoxLayout;
    gsatz_ = new QLabel(QStringLiteral("3-Gewinnsätze Einstellung"), this);
    gsatz_->setObjectName(QStringLiteral("Label_GSatz"));
    ok_ = platform::namedButton(this, "Cmd_ok", QStringLiteral("OK"));
    ok_->setToolTip(QStringLiteral(
        "Jede Gruppe ist dann eine eigene Datei, ohne Verbindung zur Teilnehmer-Datei."));
    // OK starts disabled because the chosen list is empty; add, removeSelected, removeAll and
    // build keep the button in step with that list.
    ok_->setEnabled(false);
    auto* end = platform::namedButton(this, "CmdEndGroup", QStringLiteral("Beenden und Zurück"));
    end->setToolTip(QStringLiteral("zurück zum Startprogramm."));
    auto* okColumn = new QVBoxLayout;
    okColumn->addWidget(gsatz_);
    okColumn->addWidget(ok_);
    bottom->addLayout(okColumn);
    bottom->addStretch();
    bottom->addWidget(end);
    root->addLayout(bottom);
    colourSchedule();

    connect(addOne, &QPushButton::clicked, this, [this] { add(false); });
    connect(addAll, &QPushButton::clicked, this, [this] { add(true); });
    connect(remOne, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(remAll, &QPushButton::clicked, this, [this] { removeAll(); });
    connect(choice_, &QTreeWidget::itemDoubleClicked, this, [this] { add(false); });
    connect(chosen_, &QTreeWidget::itemDoubleClicked, this, [this] { removeSelected(); });
    // A drop between the two lists does the same as the arrow buttons and acts on the selected
    // rows. Checking the source ignores drops from elsewhere, including a list dropped on itself.
    connect(choice_, &platform::DropList::droppedFrom, this, [this](QWidget* s) {
        if (s == chosen_) removeSelected();
    });
    connect(chosen_, &platform::DropList::droppedFrom, this, [this](QWidget* s) {
        if (s == choice_) add(false);
    });
    connect(ok_, &QPushButton::clicked, this, [this] { build(); });
    connect(end, &QPushButton::clicked, this, [this] { emit backToHub(); });
}

void GameListPage::setGroups(const std::vector<GroupListRow>& groups) {
    // This copy is what buildOne later marks as built, so the marks last until the next setGroups
    // call replaces them.
    groups_ = groups;
    fillChoice();
}

// Rebuilds the rows from groups_ and thereby drops the selection in the choice list; the chosen
// list is left as it is.
void GameListPage::fillChoice() {
    choice_->clear();
    for (const GroupListRow& g : groups_) {
        choice_->addTopLevelItem(new QTreeWidgetItem(
            {g.code, g.countText(), g.built ? QStringLiteral("/") : QString()}));
    }
}

void GameListPage::resetSchedule() {
    system_->setCurrentText(kNormal);
    colourSchedule();
    rundeNeu_->setChecked(false);
}

// Copies codes into the chosen list and leaves the choice rows in place. A code already chosen is
// skipped: with A and B chosen, adding B and C appends only C. New codes go to the end, which is
// also the order in which build works through them.
void GameListPage::add(bool all) {
    for (int i = 0; i < choice_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = choice_->topLevelItem(i);
        if (!all && !it->isSelected()) continue;
        bool present = false;
        for (int j = 0; j < chosen_->topLevelItemCount(); ++j) {
            if (store::exactEquals(chosen_->topLevelItem(j)->text(0), it->text(0))) present = true;
        }
        if (!present) {
            auto* c = new QTreeWidgetItem({it->text(0)});
            // Without this a dragged row could be dropped onto another and become its child, where
            // topLevelItemCount would miss it and build would skip the group.
            c->setFlags(c->flags() & ~Qt::ItemIsDropEnabled);
            chosen_->addTopLevelItem(c);
        }
    }
    updateOk();
}

void GameListPage::removeSelected() {
    const std::vector<int> rows = chosen_->selectedRows();
    // Working from the end of the row list keeps the remaining indexes valid: with rows 1 and 3
    // selected, taking 3 first leaves row 1 where it was. takeTopLevelItem passes ownership to the
    // caller, hence the delete.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) delete chosen_->takeTopLevelItem(*it);
    updateOk();
}

void GameListPage::removeAll() {
    chosen_->clear();
    ok_->setEnabled(false);
}

void GameListPage::updateOk() {
    ok_->setEnabled(chosen_->topLevelItemCount() > 0);
}

void GameListPage::chooseWinning(int games) {
    winning_ = games;
    gsatz_->setText(QStringLiteral("%1-Gewinnsätze Einstellung").arg(games));
    // The hint appears only for 2 winning games, the one setting for which askRallyTo15 reacts to
    // a click.
    clickBallLabel_->setToolTip(
        games == 2 ? QStringLiteral("Click hier !  für Abfrage ob ClickBall Turnier !")
                   : QString());
}

void GameListPage::askRallyTo15() {
    if (winning_ != 2) return;
    const platform::Answer a = platform::messages().ask(
        QStringLiteral("Soll das Spezial-Turnier  'Click-Ball'\n\nmit 2 Gewinnsätzen bis 15 und 1 "
                       "Punkt Satzdifferenz gespielt werden ?"),
        QStringLiteral("Sondereinstellung !"), platform::Icon::Question, platform::Buttons::YesNo);
    if (a == platform::Answer::Yes) clickBall_ = true;
}

void GameListPage::scheduleChanged() {
    // An empty path means the work folder lacks the selected file, so the box returns to the
    // normal schedule before the operator is told, and a later build does not use the missing
    // name.
    if (work_.find(system_->currentText()).isEmpty()) {
        system_->setCurrentText(kNormal);
        platform::messages().tell(
            QStringLiteral("Es fehlt ihnen das System-File: 'Ext_2_20.sys'.\n\n"
                           "Vermutlich wurden beim letzten Update nicht alle "
                           "Files entpackt !"),
            kAchtung);
    }
    colourSchedule();
}

void GameListPage::colourSchedule() {
    QPalette p = system_->palette();
    // Grey stands for the normal schedule and light red warns of another one. Both the Button and
    // the Base role are set because widget styles differ in which of them they paint a combo box
    // with.
    const QColor c =
        system_->currentText() == kNormal ? QColor(222, 222, 222) : QColor(255, 200, 200);
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    system_->setPalette(p);
}

// Takes one group from the checks to registration and returns true only when the table was written
// and the registration was reported as successful. The questions come before spiele_liste1, so a
// refusal by the operator leaves the old table untouched.
bool GameListPage::buildOne(const QString& code) {
    const auto row = std::find_if(groups_.begin(), groups_.end(), [&](const GroupListRow& g) {
        return store::exactEquals(g.code, code);
    });
    if (row == groups_.end()) return false;
    // With 5 winning games a group may have at most 18 participants, otherwise 20. A group of 19
    // is therefore built with 3 winning games but refused with 5.
    const int limit = winning_ == 5 ? 18 : 20;
    if (row->count > limit || row->count >= 100) {
        platform::messages().ask(
            QStringLiteral("Teilnehmeranzahl zu groß !  (max = %1)").arg(limit, 2), kAchtung,
            platform::Icon::Stop, platform::Buttons::Ok);
        return false;
    }
    // Rebuilding discards entered results, so No is the preset answer and anything but Yes ends
    // the build of this group.
    if (row->built) {
        const platform::Answer a = platform::messages().ask(
            QStringLiteral("Gruppe: \"%1\" existiert bereits !\n\nSchon eingetragene Ergebnisse "
                           "gehen verloren !\n\nTrotzdem neu erstellen ?")
                .arg(row->code),
            kAchtung, platform::Icon::Exclamation, platform::Buttons::YesNo, platform::Answer::No);
        if (a != platform::Answer::Yes) return false;
    }
    bool changedOrder = false;
    // The check box only makes the question appear; each group is asked about separately, and
    // answering No still builds it, in the schedule's own order.
    if (rundeNeu_->isChecked()) {
        changedOrder = platform::messages().ask(
                           QStringLiteral("Geänderte Rundenfolge wurde aktiviert.\n\nSoll Gruppe: "
                                          "'%1'  damit erstellt werdem ?")
                               .arg(row->code),
                           kAchtung, platform::Icon::Exclamation, platform::Buttons::YesNo,
                           platform::Answer::No) == platform::Answer::Yes;
    }
    const GameTableBuild b = spiele_liste1(work_, row->code, system_->currentText(), changedOrder);
    // A group with fewer than two participants comes back without a refusal, so it is skipped here
    // without a message.
    if (b.refusal) platform::messages().present(*b.refusal);
    if (!b.built()) return false;
    // The table is already on disk at this point. If registration does not succeed, the group
    // keeps its previous mark and does not count as done.
    if (!platform::show(registerBuiltGroup(work_, row->code, b.seats, winning_, clickBall_)))
        return false;
    // The iterator points into groups_, so the mark set here is what fillChoice shows after the
    // run.
    row->built = true;
    return true;
}

// A group that is refused or declined does not stop the ones after it, and one success is enough
// for the closing message. The group list is copied to the display even when nothing was built.
void GameListPage::build() {
    bool any = false;
    for (int i = 0; i < chosen_->topLevelItemCount(); ++i) {
        if (buildOne(chosen_->topLevelItem(i)->text(0))) any = true;
    }
    chosen_->clear();
    ok_->setEnabled(false);
    fillChoice();
    if (any) platform::messages().tell(QStringLiteral("--> ERLEDIGT !"));
    copyGroupListToDisplay(work_);
}

void GameListPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit backToHub();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool GameListPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == clickBallLabel_ && event->type() == QEvent::MouseButtonRelease) askRallyTo15();
    // The event is passed on rather than swallowed, so the label still handles its own mouse
    // release.
    return QWidget::eventFilter(watched, event);
}

}  // namespace groups
