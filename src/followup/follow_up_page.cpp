/*
 * Turns players of finished preliminary groups into the nominees of a new group and leads on to
 * building its game table. A click on a group has it evaluated if its marks are out of date, reads
 * its standings and hands them to nomination_, which holds both the standings and the nominees.
 * The two lists are only views: a change goes to nomination_ first, then the rows are rebuilt from
 * it, so a row index in a list is an index into the data behind it. Saving and opening the game
 * table both pass through acceptedName, which relies on the modified flag of the name box and on
 * nameOk_.
 */
#include "followup/follow_up_page.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "followup/bold_label.h"
#include "followup/follow_up_name.h"
#include "followup/info_panel.h"
#include "followup/nominee_save.h"
#include "platform/drop_list.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/text_rows.h"
#include "store/store_error.h"

namespace followup {

// Lab_SetzNr: the start numbers 1 to 18 beside the nominee list, each level with its row.
class SetzNrLabel : public QLabel {
  public:
    // The text set here is never painted, since paintEvent draws the numbers itself. The width of
    // three digits leaves room beside "18", and the ignored vertical policy lets the layout
    // stretch or shrink the label with the list instead of asking for 18 lines of height.
    SetzNrLabel(QTreeWidget* list, QWidget* parent) : QLabel(parent), list_(list) {
        setObjectName(QStringLiteral("Lab_SetzNr"));
        QStringList numbers;
        for (int n = 1; n <= 18; ++n) numbers << QString::number(n);
        setText(numbers.join(u'\n'));
        setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("188")));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    }

  protected:
    // Aligns the numbers with the rows of the list by measuring where its viewport starts below
    // the header. With the viewport 30 pixels down in the common parent and this label 5 down, top
    // is 25, and at a row height of 20 the number 3 starts at 25 + 2 * 20 = 65. The list has to
    // sit inside the label's parent, or mapTo has no valid path.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        const int top = list_->viewport()->mapTo(parentWidget(), QPoint(0, 0)).y() - y();
        QTreeWidgetItem* first = list_->topLevelItem(0);
        // An empty list has no row to measure, so the height is then taken from the list's font.
        const int step =
            first ? list_->visualItemRect(first).height() : platform::textRowHeight(list_->font());
        for (int n = 0; n < 18; ++n) {
            const QRect row(0, top + n * step, width() - 2, step);
            // Stops at the first number that would be cut off at the lower edge.
            if (row.bottom() > height()) break;
            p.drawText(row, Qt::AlignRight | Qt::AlignVCenter, QString::number(n + 1));
        }
    }

  private:
    // Not owned; the list belongs to the surrounding box.
    QTreeWidget* list_;
};

namespace {

const QString kAchtung = QStringLiteral("ACHTUNG:");

// The number of columns follows the headers, so an empty header still makes a column. In List1
// that fourth, empty column is the last one and takes up the spare width, which keeps the three
// filled columns as narrow as their contents.
QTreeWidget* makeList(QWidget* parent, const char* name, const QStringList& headers) {
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setColumnCount(static_cast<int>(headers.size()));
    l->setHeaderLabels(headers);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setAllColumnsShowFocus(true);
    l->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    l->header()->setStretchLastSection(true);
    platform::fitRowsToFont(l);
    return l;
}

// Base is the role item views paint their background with. The palette is copied, changed and set
// again because palette() gives read access only.
void colour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

}  // namespace

// The overlays are created after the two columns, so they lie above them in the stacking order.
// They must also exist before the groups are read, because the notice may have to be shown at the
// end.
FollowUpPage::FollowUpPage(const store::WorkFolder& work, QString displayDir, Evaluate evaluate,
                           QWidget* parent)
    : QWidget(parent), work_(work), evaluate_(std::move(evaluate)) {
    setObjectName(QStringLiteral("Page1"));
    auto* root = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildChoice(), 3);
    columns->addWidget(buildNominees(), 2);
    root->addLayout(columns, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* end = platform::namedButton(this, "Cmd_Abbr",
                                      QStringLiteral("Beenden und zurück zum Startprogramm"), {},
                                      platform::AutoDefault::Off);
    connect(end, &QPushButton::clicked, this, &FollowUpPage::closeRequested);
    bottom->addWidget(end);
    root->addLayout(bottom);

    panel_ = new GameListPanel(work_, std::move(displayDir), this);
    help_ = buildHelp();
    noGroups_ = buildNoGroupsNotice();

    // Messages are collected first and shown only once List1 is filled, so the user sees the
    // groups behind them. A StoreError leaves groups_ empty, which then opens the notice about
    // missing groups as well.
    std::vector<platform::Message> missing;
    try {
        groups_ = buildPrelimGroups(work_, missing);
    } catch (const store::StoreError& e) {
        missing.push_back(platform::toTell(e.message(), QStringLiteral("FEHLER:")));
    }
    fillGroups();
    platform::show(missing);
    if (groups_.empty()) noGroups_->show();
}

QFrame* FollowUpPage::buildChoice() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("Cont_ueb1"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(box);

    auto* auswahl = boldLabel(QStringLiteral("Auswahl"), box);
    auto* info = platform::namedButton(box, "Cmd_Info_Ausw", QStringLiteral("Info"), {},
                                       platform::AutoDefault::Off);
    connect(info, &QPushButton::clicked, this, &FollowUpPage::showInfoAusw);
    list1_ =
        makeList(box, "List1",
                 {QStringLiteral("Gr."), QStringLiteral("^"), QStringLiteral("Anz"), QString()});
    list1_->setToolTip(QStringLiteral("Vorhandene Gruppen zur Auswahl."));
    // Four short columns: the list is made wide enough for them, it never scrolls sideways.
    list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list1_->setMinimumWidth(
        list1_->fontMetrics().horizontalAdvance(QStringLiteral("WWWW ^ Anz  ")) +
        4 * list1_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 40);
    // The row index is enough, since fillGroups adds the rows in the order of groups_.
    connect(list1_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* it) { chooseGroup(list1_->indexOfTopLevelItem(it)); });
    auto* head1 = new QHBoxLayout;
    head1->addWidget(auswahl);
    head1->addStretch();
    head1->addWidget(info);
    grid->addLayout(head1, 0, 0);
    grid->addWidget(list1_, 1, 0, 3, 1);

    auto* nominate = boldLabel(QStringLiteral("Nominieren für die Endrunde"), box);
    nominate->setToolTip(QStringLiteral("Teilnehmer sind nach Platzierung geordnet."));
    auto* vorrunde = new QLabel(QStringLiteral("Vorrunde"), box);
    auto* head3 = new QHBoxLayout;
    head3->addWidget(nominate);
    head3->addStretch();
    head3->addWidget(vorrunde);
    grid->addLayout(head3, 0, 1);
    list3_ = makeList(box, "List3",
                      {QStringLiteral("Pl."), QStringLiteral(" * "), QStringLiteral("Name"),
                       QStringLiteral("Verein"), QStringLiteral("Bezirk"), QStringLiteral("Nr"),
                       QStringLiteral("Gruppe")});
    // Columns 3 to 6 are filled but hidden, which makes the name the last visible column and lets
    // it take the remaining width.
    for (int c = 3; c < 7; ++c) list3_->setColumnHidden(c, true);
    list3_->setToolTip(QStringLiteral("Mit DblClick Spieler für Endrunde nominieren. (EIN/AUS)"));
    colour(list3_, QColor(255, 255, 192));
    // Only the row index is passed on: toggleNominee rebuilds the list and so deletes the clicked
    // item, which must not be touched afterwards.
    connect(list3_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* it) { toggleNominee(list3_->indexOfTopLevelItem(it)); });
    grid->addWidget(list3_, 1, 1);
    missingNotice_ = new QLabel(
        QStringLiteral(
            "Nicht alle Ergebnisse eingegeben , oder ein fehlender Tln wurde nicht gesperrt."),
        box);
    missingNotice_->setObjectName(QStringLiteral("Lbl_Ergebnisse_fehlen"));
    missingNotice_->setWordWrap(true);
    missingNotice_->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    missingNotice_->hide();
    grid->addWidget(missingNotice_, 2, 1);
    auto* clear = platform::namedButton(box, "Command1", QStringLiteral("Clear Listen"),
                                        QStringLiteral("Listen für neue Teilnehmer-Auswahl leeren. "
                                                       "(gelb + rosa)"),
                                        platform::AutoDefault::Off);
    // Same slot as the clear button under List4, so either button empties both lists and the name
    // box.
    connect(clear, &QPushButton::clicked, this, &FollowUpPage::clearLists);
    grid->addWidget(clear, 3, 1, Qt::AlignLeft);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(1, 1);
    return box;
}

QFrame* FollowUpPage::buildNominees() {
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("Cont_ueb2"));
    box->setFrameShape(QFrame::StyledPanel);
    auto* col = new QVBoxLayout(box);
    auto* head = new QHBoxLayout;
    head->addWidget(boldLabel(QStringLiteral("Für die neue Gruppe nominierten Teilnehmer"), box));
    head->addStretch();
    head->addWidget(new QLabel(QStringLiteral("Endrunden Teilnehmer"), box));
    col->addLayout(head);

    auto* listRow = new QHBoxLayout;
    list4_ = new platform::DropList(
        {QStringLiteral("Name"), QStringLiteral("Verein"), QStringLiteral("Gruppe / Pl.")}, true,
        box);
    list4_->setObjectName(QStringLiteral("List4"));
    list4_->setToolTip(QStringLiteral("Immer zuerst alle von Gruppe1 dann erst alle von Gruppe2"));
    colour(list4_, QColor(255, 210, 230));
    // As in List3, the item is deleted by the rebuild that follows, so only its index is handed
    // over.
    connect(list4_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* it) { withdrawNominee(list4_->indexOfTopLevelItem(it)); });
    connect(list4_, &platform::DropList::reordered, this, &FollowUpPage::reorderFromList);
    // Shares its parent with list4_, which the position calculation in SetzNrLabel::paintEvent
    // depends on.
    setzNr_ = new SetzNrLabel(list4_, box);
    listRow->addWidget(setzNr_);
    listRow->addWidget(list4_, 1);
    col->addLayout(listRow, 1);
    auto* clear = platform::namedButton(box, "Command1", QStringLiteral("Clear"),
                                        QStringLiteral("Listen für neue Teilnehmer-Auswahl leeren. "
                                                       "(gelb + rosa)"),
                                        platform::AutoDefault::Off);
    connect(clear, &QPushButton::clicked, this, &FollowUpPage::clearLists);
    col->addWidget(clear, 0, Qt::AlignRight);

    auto* nameRow = new QGridLayout;
    nameLabel_ = new QLabel(QStringLiteral("Eingabe neuer Gruppen-Name für Endrunde:"), box);
    // A click on this caption puts the cursor into the name box while the box is empty; see
    // eventFilter.
    nameLabel_->installEventFilter(this);
    grNeu_ = new QLineEdit(box);
    grNeu_->setObjectName(QStringLiteral("GrNeu"));
    grNeu_->setMaxLength(4);
    grNeu_->setFixedWidth(grNeu_->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 12);
    grNeu_->installEventFilter(this);
    // textEdited comes from user input only, not from setText, so the correction made in here does
    // not call the handler again.
    connect(grNeu_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Letters become capitals as they are typed, one by one ("ß" stays one character).
        QString upper = text;
        for (QChar& c : upper) c = c.toUpper();
        if (upper == text) return;
        const int at = grNeu_->cursorPosition();
        grNeu_->setText(upper);
        // setText has just cleared the modified flag and moved the cursor to the end. Without
        // restoring the flag, checkName would not notice a new name and acceptedName would skip
        // its check; without restoring the cursor, typing in the middle of a name would jump to
        // its end.
        grNeu_->setModified(true);
        grNeu_->setCursorPosition(at);
    });
    connect(grNeu_, &QLineEdit::returnPressed, this, [this] {
        // Moving on triggers the check a second time through the focus change. That one stays
        // quiet, because the box by then holds the accepted form, with no inner blank left to
        // report.
        if (checkName()) focusNextChild();
    });
    nameRow->addWidget(nameLabel_, 0, 0, 1, 2);
    nameRow->addWidget(new QLabel(QStringLiteral("Endrunde"), box), 1, 0);
    nameRow->addWidget(grNeu_, 1, 1, Qt::AlignLeft);
    col->addLayout(nameRow);

    // Adds one numbered row to the column and returns its button, so that each step can be
    // connected below. The captures by reference are fine because the lambda does not outlive this
    // function.
    const auto step = [&](const char* number, const char* member, const QString& caption,
                          const QString& tip) {
        auto* row = new QHBoxLayout;
        row->addWidget(boldLabel(QString::fromLatin1(number), box));
        auto* b = platform::namedButton(box, member, caption, tip, platform::AutoDefault::Off);
        row->addWidget(b, 1);
        col->addLayout(row);
        return b;
    };
    auto* save =
        step("1.", "Cmd_speichern", QStringLiteral("Teiln. der neuen Gruppe speichern"), {});
    auto* games =
        step("2.", "Cmd_Spielfolge", QStringLiteral("Spielfolge-Ablauf erstellen"),
             QStringLiteral("Achtung: Endrunden-Gruppe vorher speichern, sonst Fehlermeldung !"));
    auto* carry =
        step("3.", "Cmd_uebern", QStringLiteral("Übernahme der Vorrunden-Ergebnisse"), {});
    connect(save, &QPushButton::clicked, this, &FollowUpPage::saveNominees);
    connect(games, &QPushButton::clicked, this, &FollowUpPage::openGameList);
    connect(carry, &QPushButton::clicked, this, &FollowUpPage::carryRequested);
    auto* info = platform::namedButton(box, "Cmd_Info2", QStringLiteral("Info"), {},
                                       platform::AutoDefault::Off);
    // The panel is raised on each opening, since another overlay may have been raised above it in
    // the meantime.
    connect(info, &QPushButton::clicked, this, [this] {
        centre(help_);
        help_->show();
        help_->raise();
    });
    col->addWidget(info, 0, Qt::AlignLeft);
    return box;
}

QFrame* FollowUpPage::buildHelp() {
    return infoPanel(
        this, "Container_Info2",
        QStringLiteral("VORRUNDE:\n"
                       "1.   Markieren der jeweiligen Vorrunden-Gruppe (Click)\n"
                       "2.   Nominieren der Endrunden-Teilnehmer (DblClick)\n\n"
                       "ZW.-/ ENDRUNDE:\n"
                       "3.   Eingabe des Endrunde-Gruppen Namen (max 4 Zeichen)\n"
                       "4.   Speichern der nominierten Teilnehmer  ( 1.)\n"
                       "5.   Spielfolge-Ablauf erstellen (3 oder 4 Gewinnsätze)   ( 2.)\n"
                       "6.   Übernahme der Ergebnisse aus der Vorrunde   ( 3.)\n"
                       "7.   Schiedsrichter-Zettel ausdrucken.\n\n"
                       "Die Ausdrucke der neuen Gruppe gibt es im Startprogramm unter dem Button\n"
                       "'Spieler den Gruppen zuordnen'."));
}

// The event filter goes on the frame and on its label, because a mouse release is delivered to the
// widget under the pointer. A click anywhere on the notice can thus close it.
QFrame* FollowUpPage::buildNoGroupsNotice() {
    QFrame* f = overlayFrame(this, "Container_Info1");
    auto* col = new QVBoxLayout(f);
    auto* text =
        new QLabel(QStringLiteral("Es gibt noch keine  Gruppen  mit Ergebnissen, die für eine neue "
                                  "Zwischen- oder Endrunde ausgewählt werden können !"),
                   f);
    text->setObjectName(QStringLiteral("Label1"));
    text->setWordWrap(true);
    text->setMinimumWidth(360);
    col->addWidget(text);
    f->installEventFilter(this);
    text->installEventFilter(this);
    f->adjustSize();
    return f;
}

// Keeps the order of groups_, which chooseGroup uses to turn a row back into a group. A group
// without a game table gets a blank instead of its mark.
void FollowUpPage::fillGroups() {
    list1_->clear();
    for (const PrelimGroup& g : groups_) {
        list1_->addTopLevelItem(new QTreeWidgetItem(
            {g.code, g.tableMissing() ? QStringLiteral(" ") : g.mark(), g.countText(), QString()}));
    }
}

// A table fault, a collective group or a failed read leaves lines empty, and the code below still
// runs. The standings of the group chosen before are therefore replaced in each of these cases
// instead of staying on screen under the wrong group. An index outside groups_ changes nothing.
void FollowUpPage::chooseGroup(int row) {
    if (row < 0 || row >= static_cast<int>(groups_.size())) return;
    const PrelimGroup& g = groups_[static_cast<std::size_t>(row)];
    std::vector<StandingLine> lines;
    if (g.tableFault) {
        platform::messages().present(*g.tableFault);
    } else if (g.seats <= 0) {
        // A collective group for umpire sheets has no standings to choose from.
        platform::messages().tell(
            QStringLiteral("Gruppe: '%1'  ist eine Sammelgruppe für Schiri-Zettel "
                           "und hat keine Tabelle !")
                .arg(g.code.trimmed()));
    } else {
        // Results typed elsewhere since the last evaluation change the game table, and the
        // standings are computed again.
        if (!marks_.isCurrent(work_, g.code)) {
            // The mark is set only after evaluate_ has returned, so an exception thrown by it
            // leaves this evaluation unmarked.
            evaluate_(g);
            marks_.mark(work_, g.code);
        }
        try {
            lines = readStandings(work_, g.code);
        } catch (const store::StoreError& e) {
            platform::messages().tell(e.message(), kAchtung, platform::Icon::Stop);
        }
    }
    // Has to be computed before lines is moved away. With 10 players in the group and 9 lines
    // read, the notice about missing results appears; it also appears when a fault left no lines
    // for a group that has players.
    const bool differs = static_cast<int>(lines.size()) != g.players;
    nomination_.showStandings(std::move(lines));
    fillStandings();
    missingNotice_->setVisible(differs);
}

// The star comes from the marked flag of each line, so this has to run after every change of the
// nominees as well, not only after a new group was chosen.
void FollowUpPage::fillStandings() {
    list3_->clear();
    for (const StandingLine& l : nomination_.standings()) {
        list3_->addTopLevelItem(
            new QTreeWidgetItem({l.place, l.marked ? QStringLiteral("*") : QStringLiteral(" "),
                                 l.name, l.club, l.district, l.nr, l.key}));
    }
}

void FollowUpPage::fillNominees() {
    list4_->clear();
    for (const Nominee& n : nomination_.nominees()) {
        auto* it = new QTreeWidgetItem({n.name, n.club, n.key});
        // The key is stored as item data too, so that reorderFromList reads it from there and does
        // not depend on what the columns show.
        it->setData(0, Qt::UserRole, n.key);
        // Without the drop flag a dragged row can land only between rows. Dropped onto another row
        // it would become that row's child, and reorderFromList, which reads top-level items only,
        // would lose it.
        it->setFlags(it->flags() & ~Qt::ItemIsDropEnabled);
        list4_->addTopLevelItem(it);
    }
    setzNr_->setVisible(nomination_.setzNrVisible());
    // The numbers take their spacing from the first row of the list, so they are painted again
    // after its rows were replaced.
    setzNr_->update();
}

// A refusal is presented and the lists stay as they are. Otherwise both are rebuilt, because the
// star in List3 and the row in List4 show the same nomination.
void FollowUpPage::toggleNominee(int row) {
    if (const auto refusal = nomination_.toggle(row)) {
        platform::messages().present(*refusal);
        return;
    }
    fillStandings();
    fillNominees();
}

void FollowUpPage::withdrawNominee(int row) {
    nomination_.withdraw(row);
    fillNominees();
    fillStandings();
}

// Here the list leads and nomination_ follows: the rows were already moved by the drag. If C is
// dragged above A and B, the keys C, A, B are handed over, and the rows are then rebuilt from what
// nomination_ holds.
void FollowUpPage::reorderFromList() {
    std::vector<QString> keys;
    for (int i = 0; i < list4_->topLevelItemCount(); ++i)
        keys.push_back(list4_->topLevelItem(i)->data(0, Qt::UserRole).toString());
    nomination_.reorder(keys);
    fillNominees();
}

// Leaves gruStored_ alone; it falls back to false once a newly typed name passes checkName.
void FollowUpPage::clearLists() {
    nomination_.clear();
    list3_->clear();
    list4_->clear();
    grNeu_->clear();
    // The emptied box must not count as typed in, or acceptedName would run the check on it.
    // nameOk_ is reset for the same reason: a name refused earlier is gone.
    grNeu_->setModified(false);
    nameOk_ = true;
    missingNotice_->hide();
    setzNr_->setVisible(true);
}

// Checks the name, writes the accepted form back and tells what was changed. Blank text is
// accepted and gives an empty name, so callers that need a name must test for it.
bool FollowUpPage::checkName() {
    // The messages below can move the focus and lead back here through eventFilter. The nested
    // call then returns the result known so far, which is why nameOk_ is set before a message
    // opens.
    if (checking_) return nameOk_;
    checking_ = true;
    const FollowUpName r = checkFollowUpName(grNeu_->text());
    if (!r.accepted()) {
        // The modified flag stays set after a refusal, so the next button press checks the text
        // again.
        nameOk_ = false;
        platform::messages().tell(r.refusal);
        checking_ = false;
        return false;
    }
    nameOk_ = true;
    // Must be read before setText, which clears the flag. A name the user typed has no stored
    // nominees yet as far as this page knows, while leaving an untouched box keeps gruStored_.
    if (grNeu_->isModified()) gruStored_ = false;
    if (grNeu_->text() != r.name) grNeu_->setText(r.name);
    grNeu_->setModified(false);
    if (!r.notice.isEmpty()) platform::messages().tell(r.notice);
    checking_ = false;
    return true;
}

// No value means the name was refused and the caller has to stop; an empty string means that no
// name was entered, which the caller judges itself.
std::optional<QString> FollowUpPage::acceptedName() {
    // A button pressed straight after typing: the box is checked as if it had been left.
    if (grNeu_->isModified() && !checkName()) return std::nullopt;
    if (!nameOk_) {
        grNeu_->setFocus();
        return std::nullopt;
    }
    return grNeu_->text().trimmed();
}

// Runs in a fixed order: refusal, question, writing. gruStored_ and ownNames_ change only after
// the write was reported as successful, so a cancelled or failed save leaves the page's state as
// it was.
void FollowUpPage::saveNominees() {
    const std::optional<QString> accepted = acceptedName();
    if (!accepted) return;
    const QString& name = *accepted;
    const SaveCheck check = checkSave(work_, name, nomination_.nominees(), ownNames_);
    if (check.refusal) {
        platform::messages().present(*check.refusal);
        if (check.focusName) grNeu_->setFocus();
        return;
    }
    // Anything but Yes, such as closing the question, cancels the save.
    if (check.question && platform::messages().present(*check.question) != platform::Answer::Yes)
        return;
    // The namespace is spelled out because the member function of the same name would otherwise
    // hide the free function.
    if (!platform::show(followup::saveNominees(work_, name, nomination_.nominees()))) return;
    gruStored_ = true;
    if (!ownNames_.contains(name)) ownNames_ << name;
}

void FollowUpPage::openGameList() {
    const std::optional<QString> accepted = acceptedName();
    if (!accepted) return;
    const QString& name = *accepted;
    if (name.isEmpty()) {
        platform::messages().tell(
            QStringLiteral("Kein Name für die Endrunden-Gruppe eingegeben !"));
        grNeu_->setFocus();
        return;
    }
    // Only a reminder, the panel opens all the same: gruStored_ knows just the saves made through
    // this page, and the nominees may have been stored in an earlier opening.
    if (!gruStored_) {
        platform::messages().tell(
            QStringLiteral("Falls die Teilnehmer der Endrunde nicht gespeichert wurden (Pkt 1.),\n"
                           "kann Spielfolge nicht erstellt werden !"),
            kAchtung);
    }
    panel_->openFor(name);
}

void FollowUpPage::showInfoAusw() {
    platform::messages().tell(
        QStringLiteral("Erklärung der Auswahl-Anzeige:\n\n"
                       "Spalte 1:   Gruppe\n"
                       "Spalte 2:   ^ = Ergebiseingabe vollständig\n"
                       "Spalte 3:   Anzahl Spieler in dieser Gruppe\n\n"
                       "(immer die Gruppe zuerst wählen, die mehr Teiln. hat,\n"
                       "sonst sind die Spiele der Endrunde nicht am Stück.)"));
}

// Returns the text as it stands, so it may be empty or not yet checked.
QString FollowUpPage::newGroupName() const {
    return grNeu_->text();
}

// Sits in the middle across and a third of the way down. In a page of 1000 by 900 a panel of 400
// by 300 goes to x 300 and y 200. If the page is smaller than the panel, 0 keeps the upper left
// corner visible.
void FollowUpPage::centre(QWidget* panel) {
    panel->adjustSize();
    panel->move(std::max(0, (width() - panel->width()) / 2),
                std::max(0, (height() - panel->height()) / 3));
}

void FollowUpPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    for (QWidget* w : {static_cast<QWidget*>(panel_), static_cast<QWidget*>(help_),
                       static_cast<QWidget*>(noGroups_)}) {
        // The pointers are null until the end of the constructor, and a resize could arrive before
        // that. Hidden panels are moved too.
        if (w != nullptr) centre(w);
    }
}

// Watches the name box, its caption and the notice. It only reacts to their events; the base class
// result is returned, so the widgets still handle them as usual.
bool FollowUpPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grNeu_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control of this window is leaving the box; a message box or
        // another window taking the focus is not.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !checkName()) {
            // The focus change is still under way at this point, so taking the focus back waits
            // until control returns to the event loop. With grNeu_ as context the call is dropped
            // if the box is destroyed first.
            QTimer::singleShot(0, grNeu_, [this] { grNeu_->setFocus(Qt::OtherFocusReason); });
        }
    } else if (watched == nameLabel_ && event->type() == QEvent::MouseButtonRelease) {
        if (grNeu_->text().trimmed().isEmpty()) grNeu_->setFocus(Qt::MouseFocusReason);
    } else if ((watched == noGroups_ || watched->parent() == noGroups_) &&
               event->type() == QEvent::MouseButtonRelease) {
        noGroups_->hide();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace followup
