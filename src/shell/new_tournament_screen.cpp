/*
 * Builds and runs the window that clears away an old tournament: the user edits the tournament
 * name, gathers built groups from the left list in the right one, and starts a deletion or the
 * federation import. The handlers hold no table open; they call free functions on the work folder
 * and turn a StoreError into a message. The three deletion buttons ask before they act. Full
 * deletion and import both go through reset(), which closes the knock-out screens, empties the
 * lists and then fills the left one again from the tables. Within this class the name is written
 * back only by onBack().
 */
#include "shell/new_tournament_screen.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/drop_list.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "platform/storable_text.h"
#include "platform/text_rows.h"
#include "shell/click_tt_actions.h"
#include "shell/group_files.h"
#include "shell/knockout_screens.h"
#include "shell/new_tournament.h"
#include "store/store_error.h"

namespace shell {
namespace {

// Caps the name box and sets its minimum width. QLineEdit applies the cap to setText() as well as
// to typing, so a longer text set by the program is cut to 44 characters.
constexpr int kNameLength = 44;

// A row of the left list shows a padded code followed by the system number, so its bare code
// travels in the user-role data that fillGroupList() sets. Use this for left-list rows only: rows
// of the right list carry no such data and hold the code as their text.
QString codeOf(const QTreeWidgetItem* item) {
    return item->data(0, Qt::UserRole).toString();
}

// One of the two group lists: the built groups, and the chosen ones in an order of their own.
platform::DropList* groupList(const char* member, bool movable, QWidget* parent) {
    // One column with an empty title, which stays unseen because the header is hidden. Extended
    // selection lets a single click on a mover button, or a single drop, act on several rows.
    auto* list = new platform::DropList({QString()}, movable, parent);
    list->setObjectName(QString::fromLatin1(member));
    list->setHeaderHidden(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

QLabel* label(const QString& text, QWidget* parent, const char* member = nullptr) {
    auto* l = new QLabel(text, parent);
    if (member) l->setObjectName(QString::fromLatin1(member));
    return l;
}

}  // namespace

ClearDaten::ClearDaten(store::WorkFolder work, QString displayDir, DisplayIo io, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      work_(std::move(work)),
      displayDir_(std::move(displayDir)),
      io_(std::move(io)) {
    setObjectName(QStringLiteral("clear_daten"));
    platform::screens().add(this);
    setWindowTitle(QStringLiteral("Alte Daten löschen !"));
    // Qt deletes the object once it closes, so it must be created with new, and a pointer kept
    // elsewhere dangles after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Must come before the steps below: it creates the name box, both lists and the delete button,
    // which they use without a null check.
    buildControls();
    // A settings table that cannot be read is reported and leaves the name box empty; the screen
    // opens all the same.
    try {
        name_->setText(loadTournamentName(work_));
    } catch (const store::StoreError& e) {
        storeFailed(e.message());
    }
    fillGroupList();
    updateDeleteButton();
    platform::fitRowsToFontBelow(this);
}

QPushButton* ClearDaten::addButton(const char* member, const QString& caption,
                                   const QString& tooltip) {
    return platform::namedButton(this, member, caption, tooltip, platform::AutoDefault::Off);
}

void ClearDaten::buildControls() {
    auto* root = new QVBoxLayout(this);
    auto* headline =
        label(QStringLiteral("Neues Turnier  -  alte Daten löschen !"), this, "Lbl_Ueberschrift");
    QFont big = headline->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    headline->setFont(big);
    root->addWidget(headline);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(label(QStringLiteral("Neues Turnier"), this, "Lbl_Neues_Turnier"));
    nameRow->addStretch();
    nameRow->addWidget(label(QStringLiteral("Turniername:"), this, "Lbl_Turniername"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Turniername"));
    name_->setMaxLength(kNameLength);
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * kNameLength);
    nameRow->addWidget(name_);
    root->addLayout(nameRow);

    root->addWidget(label(QStringLiteral("Gruppen"), this, "Lbl_Gruppen"));
    root->addWidget(label(QStringLiteral("Nur Spielfolgeablauf erstellte Gruppen !"), this,
                          "Lbl_Nur_Spielfolge"));

    auto* container = new QFrame(this);
    container->setObjectName(QStringLiteral("Container3"));
    container->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(container);
    auto* choice = label(QStringLiteral("Auswahl:"), container, "Lbl_Auswahl");
    choice->setToolTip(QStringLiteral("Gruppe , 2-20er System"));
    grid->addWidget(choice, 0, 0);
    grid->addWidget(label(QStringLiteral("Gewählt:"), container, "Lbl_Gewaehlt"), 0, 2);
    // The left list has a fixed order. The right one is movable, so the user can arrange the
    // chosen groups, and onClearGroups() passes the codes on in that order.
    list1_ = groupList("List1", false, container);
    list2_ = groupList("List2", true, container);
    grid->addWidget(list1_, 1, 0);
    grid->addWidget(list2_, 1, 2);
    auto* movers = new QVBoxLayout;
    QPushButton* add = addButton("cmdAdd", QStringLiteral(">"));
    QPushButton* addAll = addButton("cmdAddall", QStringLiteral(">>"));
    QPushButton* remove = addButton("cmdRemove", QStringLiteral("<"));
    QPushButton* removeAll = addButton("cmdRemoveall", QStringLiteral("<<"));
    // addButton() makes the window the parent, so the four buttons are moved into the frame whose
    // grid lays them out.
    for (QPushButton* b : {add, addAll, remove, removeAll}) {
        b->setParent(container);
        movers->addWidget(b);
    }
    movers->addStretch();
    grid->addLayout(movers, 1, 1);
    root->addWidget(container);

    clearGroups_ =
        addButton("Cmd_Clear_grup",
                  QStringLiteral("Ausgewählte Gruppen löschen: (Spielfolgeablauf erstellt.)"),
                  QStringLiteral("Gruppenzuordnung bleibt erhalten ! (Erstellte Gruppen sind vom "
                                 "Teilnehmer-Datenfile völlig getrennt.)"));
    QPushButton* clearAssignment = addButton(
        "Cmd_Clear_zuteil", QStringLiteral("Nur die Gruppenzuordnung der Teilnehmer  löschen !"),
        QStringLiteral("Löschung hat keinen Einfluß auf Spielfolgeablauf erstellte Gruppen !! "
                       "(getrennte Dateien)"));
    QPushButton* clearAll =
        addButton("Cmd_Clear_Tln", QStringLiteral("Alle Teilnehmer + Gruppen löschen."));
    for (QPushButton* b : {clearGroups_, clearAssignment, clearAll}) root->addWidget(b);

    // The federation import shares the screen; its buttons call clickTtActions().
    root->addWidget(label(QStringLiteral("Click-tt Turnier"), this, "Lbl_Click_tt"));
    // The four buttons differ only in name, texts and handler. The texts hold umlauts in plain
    // char literals, hence fromUtf8() below.
    struct Federation {
        const char* member;
        const char* caption;
        const char* tooltip;
    };
    const Federation federation[] = {
        {"Cmd_Click_tt", "Alles löschen und Teilnehmer aus Click-tt einspielen.",
         "Bei Click-tt Turnieren ist es wichtig, daß keine alten Daten mehr vorhanden sind."},
        {"Cmd_Click_aktualisieren", "Teilnehmer mit aktualisierter Click-tt Datei  korrigieren.",
         "Nachmeldungen mit denen in  Click-tt  gemeldeten Teilnehmern synchronisieren !  "},
        {"cmd_Convert_csv", "Q-TTR csv-File Konver- tieren  nach \"ttr_ Tabelle .dbf\"",
         "Q-TTR .csv-Datei sollte folgende Felder beinhalten:  Nachname, Vorname, VereinName, "
         "Region, TTRWert, Geschlecht, Geburtsjahr und InterneNr    !!)     Für den Dreval wird "
         "die umgewandelte Datei als \"ttr_tabelle.dbf\" schon mitgeliefert !"},
        {"Cmd_Info_Click_tt", "Info", "Info über Click-tt (Import / Export / Fehlermeldungen)"},
    };
    for (const Federation& f : federation) {
        const QString caption = QString::fromUtf8(f.caption);
        QPushButton* b = addButton(f.member, caption, QString::fromUtf8(f.tooltip));
        // The handler is picked by comparing the member name with the table above, and the last
        // branch takes whatever did not match. A new table row therefore needs its own branch
        // here, or its button opens the info.
        if (qstrcmp(f.member, "Cmd_Click_tt") == 0)
            connect(b, &QPushButton::clicked, this, &ClearDaten::onClickTt);
        else if (qstrcmp(f.member, "Cmd_Click_aktualisieren") == 0)
            connect(b, &QPushButton::clicked, this, &ClearDaten::Cmd_Click_aktualisieren_Click);
        else if (qstrcmp(f.member, "cmd_Convert_csv") == 0)
            connect(b, &QPushButton::clicked, this, &ClearDaten::onConvertCsv);
        else
            connect(b, &QPushButton::clicked, this, [this] {
                // The action is looked up at the click, not when the screen is built, so it may be
                // put in place later. While it is unset, the click does nothing.
                if (clickTtActions().showInfo) clickTtActions().showInfo(this);
            });
        root->addWidget(b);
    }

    QPushButton* back = addButton("Command1", QStringLiteral("Zurück"));
    root->addWidget(back);

    // The argument is onlySelected: the single arrows, double clicks and drops move the selected
    // rows, the double arrows take the whole list.
    connect(add, &QPushButton::clicked, this, [this] { addChosen(true); });
    connect(addAll, &QPushButton::clicked, this, [this] { addChosen(false); });
    connect(remove, &QPushButton::clicked, this, [this] { removeChosen(true); });
    connect(removeAll, &QPushButton::clicked, this, [this] { removeChosen(false); });
    connect(list1_, &QTreeWidget::itemDoubleClicked, this, [this] { addChosen(true); });
    connect(list2_, &QTreeWidget::itemDoubleClicked, this, [this] { removeChosen(true); });
    // Only a drop that comes from the other list counts, so dragging a row within its own list
    // changes no choice. The drop then does the same as the single arrow button and works on the
    // rows selected in the source list.
    connect(list2_, &platform::DropList::droppedFrom, this, [this](QWidget* source) {
        if (source == list1_) addChosen(true);
    });
    connect(list1_, &platform::DropList::droppedFrom, this, [this](QWidget* source) {
        if (source == list2_) removeChosen(true);
    });
    connect(clearGroups_, &QPushButton::clicked, this, &ClearDaten::onClearGroups);
    connect(clearAssignment, &QPushButton::clicked, this, &ClearDaten::onClearAssignment);
    connect(clearAll, &QPushButton::clicked, this, &ClearDaten::onClearAll);
    connect(back, &QPushButton::clicked, this, &ClearDaten::onBack);
}

// buildGroupList() writes temp_cal anew on each call, so this is more than a redraw. After a
// failure the list stays empty and the message is shown.
void ClearDaten::fillGroupList() {
    list1_->clear();
    try {
        for (const GroupListRow& row : buildGroupList(work_)) {
            // The code is padded to 4 characters, then come 3 blanks and the system number in 2
            // places: code "A1" with system 5 gives "A1", five blanks, one more blank and "5". A
            // longer code is not cut. The new item appends itself to the list, which owns it.
            auto* item = new QTreeWidgetItem(
                list1_, {row.code.leftJustified(4, u' ') + QStringLiteral("   ") +
                         QString::number(row.grSys).rightJustified(2, u' ')});
            item->setData(0, Qt::UserRole, row.code);
        }
    } catch (const store::StoreError& e) {
        storeFailed(e.message());
    }
}

// Copies codes to the right list; the left list keeps its rows, since it shows what is built and
// not what is still open to choose.
void ClearDaten::addChosen(bool onlySelected) {
    for (int i = 0; i < list1_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list1_->topLevelItem(i);
        if (onlySelected && !item->isSelected()) continue;
        const QString code = codeOf(item);
        // Keeps each code once in the right list, also when two rows on the left carry the same
        // code. The match works because right-list rows hold the bare code as their text.
        if (list2_->findItems(code, Qt::MatchExactly).isEmpty())
            list2_->addTopLevelItem(new QTreeWidgetItem({code}));
    }
    updateDeleteButton();
}

void ClearDaten::removeChosen(bool onlySelected) {
    if (onlySelected) {
        // Deleting a QTreeWidgetItem also takes it out of its tree. selectedItems() returns a list
        // of its own, so removing items while going through it does no harm.
        qDeleteAll(list2_->selectedItems());
    } else {
        list2_->clear();
    }
    updateDeleteButton();
}

// Has to run after each change in the number of chosen rows. It keeps the delete button disabled
// while nothing is chosen, so a click cannot reach onClearGroups() with an empty list.
void ClearDaten::updateDeleteButton() {
    clearGroups_->setEnabled(list2_->topLevelItemCount() > 0);
}

// Only a clear Yes counts; with any other answer the callers return before they touch a table.
bool ClearDaten::confirm(const QString& question) {
    return platform::messages().ask(question, QStringLiteral("Sicherheits-Abfrage:"),
                                    platform::Icon::Question, platform::Buttons::YesNo,
                                    platform::Answer::No) == platform::Answer::Yes;
}

void ClearDaten::done(const QString& text) {
    platform::messages().tell(text, QStringLiteral("LÖSCHEN:"));
}

void ClearDaten::storeFailed(const QString& message) {
    platform::messages().ask(message, QStringLiteral("FEHLER:"), platform::Icon::Exclamation,
                             platform::Buttons::Ok);
}

void ClearDaten::onClearGroups() {
    if (!confirm(QStringLiteral("Ausgewählte Gruppen wirklich löschen ?"))) return;
    QStringList codes;
    // The text of a right-list row is the bare code, so it can go to deleteGroups() as it is.
    for (int i = 0; i < list2_->topLevelItemCount(); ++i) codes << list2_->topLevelItem(i)->text(0);
    GroupDeletion result;
    try {
        result = deleteGroups(work_, codes, displayDir_, io_);
    } catch (const store::StoreError& e) {
        storeFailed(e.message());
    }
    list2_->clear();
    updateDeleteButton();
    list1_->setFocus();
    // The deletion took rows out of the group list, so the left list is read again. A refused code
    // had nothing deleted and therefore still stands in it.
    fillGroupList();
    if (!result.refused.isEmpty()) storeFailed(refusedGroupsText(result.refused));
    done(QStringLiteral("E R L E D I G T   !!"));
}

void ClearDaten::onClearAssignment() {
    if (!confirm(QStringLiteral("Gruppen-Zuordnung wirklich löschen ?"))) return;
    try {
        deleteGroupAssignment(work_);
    } catch (const store::StoreError& e) {
        storeFailed(e.message());
        return;
    }
    // The chosen groups stay chosen and the list of built groups stays usable for a deletion
    // that follows.
    fillGroupList();
    done(QStringLiteral("Erledigt !  (Gruppen-Zuordnung gelöscht.) "));
}

void ClearDaten::onClearAll() {
    if (!confirm(QStringLiteral("Alle Teilnehmer-Daten und Gruppen wirklich löschen ?"))) return;
    // reset() has already shown its own message when it returns false, so nothing more is said
    // here.
    if (!reset()) return;
    try {
        // Only the full deletion removes the converted download. onClickTt() calls reset() alone
        // and leaves those files in place.
        deleteParticipantDownload(work_);
    } catch (const store::StoreError& e) {
        storeFailed(e.message());
        return;
    }
    done(QStringLiteral("Alle Teilnehmer + Gruppen gelöscht !"));
}

void ClearDaten::onClickTt() {
    // The list holds no table open, so it need not let go of one before the import.
    const ClickTtActions& actions = clickTtActions();
    // All three steps are checked before the first one runs, so an import that is only partly set
    // up never gets as far as the reset.
    if (!actions.readDownload || !actions.tournamentName || !actions.takeParticipants) return;
    // Holds back repainting while lists and name box change. Each way out below has to switch it
    // on again, or the window would stay frozen.
    setUpdatesEnabled(false);
    // The order matters: the download is read first, and when that returns false the reset is
    // skipped and the old tournament stays as it was.
    if (!actions.readDownload(work_) || !reset()) {
        setUpdatesEnabled(true);
        return;
    }
    ClickTtDone closing;
    try {
        // Must follow reset(), which empties the name box. The name is only shown here; onBack()
        // stores whatever the box holds when the user leaves.
        name_->setText(actions.tournamentName(work_));
        closing = actions.takeParticipants(work_);
    } catch (const store::StoreError& e) {
        // Switched on before the message, so that the window can repaint behind it.
        setUpdatesEnabled(true);
        storeFailed(e.message());
        return;
    }
    setUpdatesEnabled(true);
    platform::messages().ask(closing.text, closing.title, platform::Icon::Question,
                             platform::Buttons::Ok);
}

void ClearDaten::Cmd_Click_aktualisieren_Click() {
    // The update closes every table, so the group list lets go of its data and stays empty
    // until the screen is opened again, whatever the update's outcome.
    list1_->clear();
    if (clickTtActions().updateParticipants) clickTtActions().updateParticipants(work_);
}

void ClearDaten::onConvertCsv() {
    const ClickTtActions& actions = clickTtActions();
    if (!actions.chooseRatingList || !actions.convertRatingList) return;
    const QString path = actions.chooseRatingList();
    // No file was chosen; both lists keep their rows.
    if (path.isEmpty()) return;
    // The conversion works on closed tables: the group lists stay empty until the screen is
    // opened again.
    list1_->clear();
    list2_->clear();
    updateDeleteButton();
    actions.convertRatingList(work_, path);
}

bool ClearDaten::reset() {
    // The screens have to be closed before resetTournamentFiles() runs, which relies on its caller
    // for this.
    form_hpt_tro_close();
    list2_->clear();
    list1_->clear();
    updateDeleteButton();
    bool ok = true;
    try {
        resetTournamentFiles(work_, displayDir_, io_);
    } catch (const store::StoreError& e) {
        storeFailed(e.message());
        ok = false;
    }
    // After a failure the name stays in the box. The group list is read again in either case, so
    // it shows what the tables really hold now.
    if (ok) name_->clear();
    fillGroupList();
    return ok;
}

void ClearDaten::form_hpt_tro_close() {
    closeKnockOutScreens();
}

void ClearDaten::onBack() {
    // A name that cannot be stored keeps the screen open, as does a failed write below, so the
    // user can correct it and try again.
    if (!platform::storableText({name_->text()})) return;
    try {
        storeTournamentName(work_, name_->text());
    } catch (const store::StoreError& e) {
        storeFailed(e.message());
        return;
    }
    close();
}

bool ClearDaten::event(QEvent* event) {
    // Runs whenever this window becomes the active one. The event still goes on to QWidget, which
    // needs it for its own handling.
    if (event->type() == QEvent::WindowActivate) platform::flags().clearScannerOwners();
    return QWidget::event(event);
}

}  // namespace shell
