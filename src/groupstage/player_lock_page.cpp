/*
 * Lets the user pick a group and either lock its players or change their name, club and district,
 * depending on the mode given at construction. chooseGroup loads the players from the group's game
 * table into players_, the edits change only that copy, and save writes it back to the table. The
 * shared state's name_geandert holds the name of the group with unsaved edits and is empty when
 * there are none. Both chooseGroup and leave must ask about pending edits before they clear
 * players_ or the group label, because save takes its data from these two.
 */
#include "groupstage/player_lock_page.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "groupstage/group_locks.h"
#include "platform/messages.h"
#include "platform/storable_text.h"
#include "platform/text_rows.h"
#include "shell/display_feed.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace groupstage {

namespace {

// Stands in the group label while no group is loaded. save() compares against it, so it must not
// be a possible group name.
const QString kNone = QStringLiteral("___");
// The list shows this many rows for each group: unused ones are filled with a bare row number, and
// a player beyond the twentieth would not appear.
constexpr int kPlayerRows = 20;

}  // namespace

PlayerLockPage::PlayerLockPage(Mode mode, store::WorkFolder work, GroupStageState& state,
                               QWidget* parent)
    : QWidget(parent), mode_(mode), work_(std::move(work)), state_(state) {
    const bool locks = mode_ == Mode::Locks;
    setObjectName(locks ? QStringLiteral("Page4") : QStringLiteral("Page5"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(locks ? QStringLiteral("Fehlende Teilnehmer sperren")
                                     : QStringLiteral("Änderung von Name,Verein,Bezirk"),
                               this),
                    0, 0, 1, 3);
    groupList_ = new QListWidget(this);
    groupList_->setObjectName(QStringLiteral("List4"));
    groupList_->setToolTip(locks ? QStringLiteral("DblClick zum Gruppe auswählen.")
                                 : QStringLiteral("Auswahl der Gruppe mit DblClick"));
    connect(groupList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { chooseGroup(groupList_->row(item)); });
    // eventFilter() catches Enter here, so the keyboard can choose a group too.
    groupList_->installEventFilter(this);
    grid->addWidget(groupList_, 1, 0, 6, 1);
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Gruppe:"), this));
    labGruppe_ = new QLabel(kNone, this);
    labGruppe_->setObjectName(QStringLiteral("Lab_Gruppe"));
    heading->addWidget(labGruppe_);
    heading->addStretch();
    grid->addLayout(heading, 1, 1, 1, 2);
    playerList_ = new QListWidget(this);
    playerList_->setObjectName(QStringLiteral("Sperr_Gruppe"));
    // Locking works on several marked players at once; editing needs a single row, since the text
    // boxes hold one player.
    playerList_->setSelectionMode(locks ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
    playerList_->setFont(QFont(QStringLiteral("Courier New")));
    grid->addWidget(playerList_, 2, 1, 1, 2);
    const auto button = [&](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(tip);
        // pressed comes before clicked, so actionStarted is out before the button's own action
        // runs. For Cmd_Sperre this means that it precedes lockPanelRequested.
        connect(b, &QPushButton::pressed, this, &PlayerLockPage::actionStarted);
        return b;
    };
    QPushButton* back = nullptr;
    if (locks) {
        auto* toggle =
            button("Cmd_sperren", QStringLiteral("markierte Teilnehmer sperren   \"EIN / AUS\""),
                   QStringLiteral("Mit einem Stern markierte Spieler sind gesperrt."));
        connect(toggle, &QPushButton::clicked, this, &PlayerLockPage::toggleLocks);
        // A double click selects the row first, so toggleLocks() finds it among the selected items
        // just as it does for the button.
        connect(playerList_, &QListWidget::itemDoubleClicked, this, &PlayerLockPage::toggleLocks);
        grid->addWidget(toggle, 3, 1, 1, 2);
        saveButton_ = button("Cmd_Speichern", QStringLiteral("Speichern"), {});
        back = button("Cmd_Zurueck", QStringLiteral("Beenden und zurück"), {});
    } else {
        auto* form = new QGridLayout;
        const auto box = [&](const char* name, const QString& label, int width, int row) {
            form->addWidget(new QLabel(label, this), row, 0);
            auto* e = new QLineEdit(this);
            e->setObjectName(QLatin1String(name));
            // The limits 20, 14 and 5 agree with the column widths in fillPlayers(); enterChange()
            // pads club and district to the same 14 and 5.
            e->setMaxLength(width);
            e->installEventFilter(this);
            form->addWidget(e, row, 1);
            return e;
        };
        name_ = box("Txt_Name", QStringLiteral("Name:"), 20, 0);
        club_ = box("Txt_Verein", QStringLiteral("Verein:"), 14, 1);
        district_ = box("Txt_Bezirk", QStringLiteral("Bezirk/Verb."), 5, 2);
        grid->addLayout(form, 3, 1, 1, 2);
        enterButton_ =
            button("Cmd_eintragen", QStringLiteral("Änderungen in obige Liste eintragen."), {});
        enterButton_->setEnabled(false);
        connect(enterButton_, &QPushButton::clicked, this, &PlayerLockPage::enterChange);
        grid->addWidget(enterButton_, 4, 1, 1, 2);
        // textEdited reports typing only, not setText(), so filling the boxes from a chosen player
        // does not enable the button.
        connect(name_, &QLineEdit::textEdited, this,
                [this] { enterButton_->setEnabled(!name_->text().isEmpty()); });
        connect(club_, &QLineEdit::textEdited, this, [this] { enterButton_->setEnabled(true); });
        connect(district_, &QLineEdit::textEdited, this,
                [this] { enterButton_->setEnabled(true); });
        connect(playerList_, &QListWidget::currentRowChanged, this,
                &PlayerLockPage::onPlayerChosen);
        saveButton_ = button("Cmd_Speichern", QStringLiteral("Änderung speichern"),
                             QStringLiteral("Alle Änderungen der Gruppe aktiv setzen."));
        saveButton_->setEnabled(false);
        back = button("Cmd_Zurueck", QStringLiteral("Beenden und Zurück"), {});
        const QString tip = QStringLiteral(
            "Namens- Änderungen sind nur \"stationär\". Einlesen der Dateien nach Click-tt erfolgt "
            "mit "
            "dem Namen u. dem Verein mit den von Click-tt eingelesenen Daten ! Echte Änderungen "
            "sind "
            "immer im Click-tt direkt zu tätigen !");
        for (const QString& note :
             {QStringLiteral(
                  "Bei einem Click-tt Turnier auf keinen Fall Spieler hier austauschen !"),
              QStringLiteral(
                  "Immer die Gruppe neu erstellen ! Nach dem Turnier mit den neuen Click-tt "
                  "Daten aktualisieren.")}) {
            auto* l = new QLabel(note, this);
            l->setToolTip(tip);
            l->setWordWrap(true);
            // rowCount() gives the first row below everything placed so far. The group list spans
            // rows 1 to 6, so the notes land in rows 7 and 8 and the buttons in row 9; without
            // notes the buttons take row 7.
            grid->addWidget(l, grid->rowCount(), 1, 1, 2);
        }
    }
    connect(saveButton_, &QPushButton::clicked, this, &PlayerLockPage::save);
    connect(back, &QPushButton::clicked, this, &PlayerLockPage::leave);
    auto* sperre = button("Cmd_Sperre", QStringLiteral("Sperre E/A"),
                          QStringLiteral("Sperren von momentan nicht benötigten Gruppen."));
    connect(sperre, &QPushButton::clicked, this, &PlayerLockPage::lockPanelRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lockPicture(this));
    buttons->addWidget(saveButton_);
    buttons->addWidget(back);
    buttons->addWidget(sperre);
    grid->addLayout(buttons, grid->rowCount(), 0, 1, 3);
    fillPlayers();
    platform::fitRowsToFontBelow(this);
}

bool PlayerLockPage::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the group list chooses the group like a double click.
    if (watched == groupList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // currentRow() is -1 when no row is current, which chooseGroup() turns away. Returning
            // true keeps the list from handling the key as well.
            chooseGroup(groupList_->currentRow());
            return true;
        }
    }
    // Turning to a text box closes the group-lock panel, like every button of the page.
    if (event->type() == QEvent::FocusIn &&
        (watched == name_ || watched == club_ || watched == district_)) {
        emit actionStarted();
    }
    return QWidget::eventFilter(watched, event);
}

// List rows and groups_ keep the same order, so a list row serves as the index into groups_ in
// chooseGroup(). Both have to be refilled together.
void PlayerLockPage::setGroups(const std::vector<GroupListRow>& groups) {
    groups_ = groups;
    groupList_->clear();
    for (const GroupListRow& g : groups_) {
        groupList_->addItem(g.gruppe.leftJustified(5, u' ') + g.mark + QStringLiteral("  ") +
                            QString::number(g.t2_5satz));
    }
}

void PlayerLockPage::enter() {
    if (groupList_->count() > 0) groupList_->setCurrentRow(0);
    groupList_->setFocus();
}

QString PlayerLockPage::caption() const {
    return labGruppe_->text();
}

// Does nothing unless an edit is pending. Answering Yes saves under the group still shown in the
// label; any other answer drops only the mark and leaves the edited players_ in place, which
// chooseGroup() and leave() clear right afterwards.
void PlayerLockPage::askToSavePending() {
    if (state_.name_geandert().trimmed().isEmpty()) return;
    const QString text =
        mode_ == Mode::Locks
            ? QStringLiteral("In Gruppe: '%1'  gab es Änderungen.  Speichern ?").arg(caption())
            : QStringLiteral("Gruppe: '%1'  wurde geändert.  Speichern ?").arg(caption());
    const platform::Answer a =
        platform::messages().ask(text, QStringLiteral("ACHTUNG:"), platform::Icon::Exclamation,
                                 platform::Buttons::YesNo, platform::Answer::Yes);
    if (a == platform::Answer::Yes) {
        save();
    } else {
        state_.set_name_geandert(QString());
        if (mode_ == Mode::Names) {
            saveButton_->setEnabled(false);
            enterButton_->setEnabled(false);
        }
    }
}

void PlayerLockPage::chooseGroup(int listRow) {
    // Covers -1 from an empty list as well as a row past the end, before any signal or question
    // goes out.
    if (listRow < 0 || listRow >= static_cast<int>(groups_.size())) return;
    emit actionStarted();
    // Has to come before players_ and the label are reset, as a save started here still writes the
    // previous group.
    askToSavePending();
    players_.clear();
    const QString code = groups_[listRow].gruppe;
    const QString path = work_.find(store::WorkFolder::tableFileName(code));
    // Without a game table nothing is shown, and nothing can be saved for the group before.
    labGruppe_->setText(kNone);
    state_.set_name_geandert(QString());
    if (!code.isEmpty() && !path.isEmpty()) {
        try {
            // The label is set only after loading has succeeded. If a StoreError is thrown,
            // players_ stays empty and the label stays at kNone, so save() has nothing to write.
            players_ = playersOf(store::Table::load(path));
            labGruppe_->setText(code);
        } catch (const store::StoreError& e) {
            platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
        }
    }
    if (mode_ == Mode::Names) {
        name_->clear();
        club_->clear();
        district_->clear();
        saveButton_->setEnabled(false);
        enterButton_->setEnabled(false);
    }
    fillPlayers();
}

void PlayerLockPage::fillPlayers() {
    // Clearing and refilling would otherwise emit currentRowChanged and run onPlayerChosen() in
    // the middle of the rebuild, overwriting the text boxes.
    const QSignalBlocker block(playerList_);
    playerList_->clear();
    for (int i = 0; i < kPlayerRows; ++i) {
        // Fixed columns that line up in the Courier New font. A locked player number 7 in the
        // first row starts with " 1  *  7 ", followed by the name cut or padded to 20 characters,
        // the club to 14 and the district to 5.
        QString text = QString::number(i + 1).rightJustified(2, u' ') + QStringLiteral("  ");
        if (i < static_cast<int>(players_.size())) {
            const PlayerRow& p = players_[i];
            text += QString(p.locked ? u'*' : u' ') + u' ' +
                    QString::number(p.nr).rightJustified(2, u' ') + u' ' +
                    p.name.leftJustified(20, u' ', true) + u' ' +
                    p.club.leftJustified(14, u' ', true) + u' ' +
                    p.district.leftJustified(5, u' ', true);
        }
        playerList_->addItem(text);
    }
    playerList_->setCurrentRow(-1);
}

// Flips each selected player on its own, so a mixed selection stays mixed with the stars swapped.
// The table is not touched until save(). Refilling the list drops the selection, so a second click
// on the button changes nothing until rows are marked again.
void PlayerLockPage::toggleLocks() {
    bool any = false;
    for (QListWidgetItem* item : playerList_->selectedItems()) {
        const int i = playerList_->row(item);
        // The filler rows below the last player can be selected too but have no entry in players_.
        if (i >= static_cast<int>(players_.size())) continue;
        players_[i].locked = !players_[i].locked;
        any = true;
    }
    if (!any) return;
    state_.set_name_geandert(caption());
    fillPlayers();
}

void PlayerLockPage::onPlayerChosen(int row) {
    // Also reached with -1 when the list loses its current row; the boxes then keep their text.
    if (row < 0 || row >= static_cast<int>(players_.size())) return;
    name_->setText(players_[row].name.trimmed());
    club_->setText(players_[row].club.trimmed());
    district_->setText(players_[row].district.trimmed());
    enterButton_->setEnabled(false);
}

void PlayerLockPage::enterChange() {
    // Reads the selection rather than the text boxes' origin, so the change goes to the row marked
    // now. Without a marked player row nothing happens.
    int row = -1;
    for (QListWidgetItem* item : playerList_->selectedItems()) {
        if (playerList_->row(item) < static_cast<int>(players_.size())) {
            row = playerList_->row(item);
            break;
        }
    }
    if (row < 0) return;
    // The button can be enabled by typing in the club or district box while the name is empty or
    // blank, so the name is checked again here.
    if (name_->text().trimmed().isEmpty()) {
        platform::messages().tell(QStringLiteral("Name darf nicht leer sein !"),
                                  QStringLiteral("ACHTUNG:"));
        return;
    }
    if (!platform::storableText({name_->text(), club_->text(), district_->text()})) return;
    PlayerRow& p = players_[row];
    p.name = storedName(name_->text());
    // Padded or cut to the fixed width: "TTC" becomes three letters and eleven blanks.
    // onPlayerChosen() trims the padding off again for the boxes.
    p.club = club_->text().trimmed().leftJustified(14, u' ', true);
    p.district = district_->text().trimmed().leftJustified(5, u' ', true);
    p.changed = true;
    // Marks the group as pending, so choosing another group or leaving the page asks first.
    state_.set_name_geandert(caption());
    saveButton_->setEnabled(true);
    fillPlayers();
    // The refill left no current row, so this emits currentRowChanged, and onPlayerChosen() loads
    // the boxes with the values as stored and disables the enter button.
    playerList_->setCurrentRow(row);
    // The row is chosen again, but its change is not yet saved: the button stays usable.
    enterButton_->setEnabled(true);
}

void PlayerLockPage::save() {
    if (mode_ == Mode::Names) state_.set_name_geandert(QString());
    const QString code = caption();
    // No group is loaded, so there is no table to write to.
    if (code == kNone) return;
    try {
        const QString path = work_.find(store::WorkFolder::tableFileName(code));
        if (path.isEmpty()) throw store::StoreError(QStringLiteral("%1.dbf   fehlt !!").arg(code));
        // The table is loaded anew instead of being kept since chooseGroup(), so the edits are
        // applied to its present contents.
        store::Table games = store::Table::load(path);
        if (mode_ == Mode::Locks) {
            writePlayerLocks(games, players_);
        } else {
            writePlayerNames(games, players_);
            for (PlayerRow& p : players_) p.changed = false;
        }
        games.save();
        // Called after games.save(), so the table on disk already holds the change, and skipped if
        // saving throws.
        shell::Ext_Ergebnisse(work_, code);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"));
        return;
    }
    // Reached only on success. In Locks mode a failed save returns above with the mark still set,
    // so the question comes up again.
    state_.set_name_geandert(QString());
    if (mode_ == Mode::Names) {
        saveButton_->setEnabled(false);
        enterButton_->setEnabled(false);
        name_->clear();
        club_->clear();
        district_->clear();
    }
}

// Returns the page to its state without a group and then emits left(). The question comes first
// because saving needs both players_ and the label, which are reset below.
void PlayerLockPage::leave() {
    askToSavePending();
    players_.clear();
    fillPlayers();
    if (mode_ == Mode::Names) {
        name_->clear();
        club_->clear();
        district_->clear();
        enterButton_->setEnabled(false);
    }
    labGruppe_->setText(kNone);
    // Needed even after the question: a save that failed in Locks mode leaves the mark set, and it
    // would otherwise outlive the players it refers to.
    state_.set_name_geandert(QString());
    emit left();
}

}  // namespace groupstage
