/*
 * Builds the page on which participants are put into groups and handles what the operator does
 * there. Changes to groups go through forming_, and the lists are then filled again from what it
 * holds, so the widgets mirror that state and do not own it. The filter bar decides which part of
 * the work list is shown. After adding, removing, moving or reordering, the side window is told as
 * well if it is open. The heading doubles as a switch: while it is empty, adding, removing and
 * opening the move chooser are blocked. The lists stay empty after construction until initGroups
 * and initParticipants, or a later refresh, fill them.
 */
#include "groups/group_page.h"

#include <QCollator>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "graphic/graphic.h"
#include "groups/group_overview_window.h"
#include "groups/participant_filter_bar.h"
#include "groups/row_ruler.h"
#include "participants/participant_lists.h"
#include "participants/participant_view.h"
#include "platform/capitals_as_typed.h"
#include "platform/drop_list.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/screen_registry.h"
#include "platform/text_rows.h"
#include "shell/age_classes.h"
#include "shell/group_code.h"
#include "store/compare.h"
#include "store/index_tag.h"
#include "store/session.h"

namespace groups {

namespace {

// The object name is optional: nullptr leaves it unset, for labels that need no lookup by name.
// The parent owns the label.
QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

}  // namespace

GroupPage::GroupPage(store::Session& session, store::Table& ttAlle, QWidget* parent)
    : QWidget(parent), session_(session), tt_(ttAlle), forming_(ttAlle) {
    setObjectName(QStringLiteral("Page1"));
    buildControls();
}

// Creates the widgets first and connects them last, because the handlers and connectFilter use
// members such as filter_, tlnList_ and proposalButton_ that must exist by then.
void GroupPage::buildControls() {
    auto* root = new QVBoxLayout(this);
    root->addWidget(label(this, "Lbl_Titel",
                          QStringLiteral("T e i l n e h m e r    e i n e r     G r u p p e    z u "
                                         "o r d n e n .")));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    root->addLayout(grid, 1);

    auto* groupsLabel = label(this, nullptr, QStringLiteral("Gruppen:"));
    groupsLabel->setToolTip(
        QStringLiteral("Gruppe ,  Anzahl Tln ,  \"/ \"= Spieleliste erstellt !"));
    groupList_ = new platform::DropList(
        {QStringLiteral("Gr."), QStringLiteral("Anz"), QStringLiteral("/")}, false, this);
    groupList_->setObjectName(QStringLiteral("Lst_GWahl"));
    groupList_->setToolTip(QStringLiteral("Auswahl durch DblClick"));
    groupList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Code, count and mark need little room; the member and participant lists need it all.
    groupList_->fitColumns({4, 2, 1}, true);
    // The width is frozen from the size hint, so this has to follow fitColumns. The group column
    // then keeps its width while columns 1 and 3 of the grid share the spare room.
    groupList_->setFixedWidth(groupList_->sizeHint().width());
    grid->addWidget(groupsLabel, 0, 0);
    grid->addWidget(groupList_, 1, 0);

    auto* headRow = new QHBoxLayout;
    headRow->setSpacing(fontMetrics().horizontalAdvance(u' ') * 2);
    headRow->addWidget(label(this, nullptr, QStringLiteral("Gruppe:")));
    heading_ = label(this, "Lbl_Gruppe", QString());
    headRow->addWidget(heading_);
    headRow->addStretch();
    grid->addLayout(headRow, 0, 1);

    memberList_ = new platform::DropList({QStringLiteral("Name"), QStringLiteral("Verein"),
                                          QStringLiteral("Bezirk"), QStringLiteral("AK")},
                                         true, this);
    memberList_->setObjectName(QStringLiteral("Lst_Gruppe"));
    memberList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Name, club (uncut), district and age class whole, at their field widths.
    memberList_->fitColumns({20, 14, 5, 9}, false);
    memberList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The numbers 1-20 stand beside the rows: a member's row is its start number.
    ruler_ = new RowRuler(memberList_, 20, this);
    auto* memberRow = new QHBoxLayout;
    memberRow->setSpacing(0);
    memberRow->addWidget(ruler_);
    memberRow->addWidget(memberList_, 1);
    grid->addLayout(memberRow, 1, 1);

    auto* mid = new QVBoxLayout;
    auto* hinzu = platform::namedButton(this, "CmdHinzu", QStringLiteral("<"),
                                        QStringLiteral("zur Gruppe hinzufügen."));
    auto* entf = platform::namedButton(this, "CmdEntfernen", QStringLiteral(">"),
                                       QStringLiteral("aus Gruppe entfernen."));
    auto* mover =
        platform::namedButton(this, "Cmd_Move", QString(),
                              QStringLiteral("markierte Tln in eine andere Gruppe verschieben."));
    mover->setIcon(graphicIcon("moverbox1.bmp"));
    // The arrow glyph is only a measure: each button may be between three and six glyph widths
    // wide, whatever the font.
    const int buttonWidth = fontMetrics().horizontalAdvance(QStringLiteral("⇅")) * 3;
    mid->addStretch();
    for (QPushButton* b : {hinzu, entf, mover}) {
        b->setMinimumWidth(buttonWidth);
        b->setMaximumWidth(buttonWidth * 2);
        mid->addWidget(b);
    }
    mid->addStretch();
    grid->addLayout(mid, 1, 2);

    filter_ = new ParticipantFilterBar(this);
    countLabel_ = label(this, "Lbl_Spieler", QStringLiteral("(---)"));
    tlnList_ = new platform::DropList(
        {QStringLiteral("Name"), QStringLiteral("Verein"), QStringLiteral("Bezirk"),
         QStringLiteral("AK"), QStringLiteral("TTR")},
        false, this);
    tlnList_->setObjectName(QStringLiteral("Lst_Tln"));
    tlnList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The birth-year layout shows the club with all its 14 characters.
    tlnList_->fitColumns({20, 14, 5, 9, 4}, true);
    auto* right = new QVBoxLayout;
    right->addWidget(filter_);
    right->addWidget(countLabel_);
    right->addWidget(tlnList_, 1);
    // Spans rows 0 and 1, so the filter bar begins level with the headings and the participant
    // list ends level with the other lists.
    grid->addLayout(right, 0, 3, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(1, 1);

    moveChooser_ = new QFrame(this);
    moveChooser_->setObjectName(QStringLiteral("Cont_Move"));
    moveChooser_->setFrameShape(QFrame::Box);
    auto* moveLayout = new QVBoxLayout(moveChooser_);
    moveList_ = new QListWidget(moveChooser_);
    moveList_->setObjectName(QStringLiteral("Lst_Move"));
    moveList_->setToolTip(QStringLiteral("neue Gruppe durch DblClick bestimmen."));
    moveCancel_ =
        platform::namedButton(moveChooser_, "Cmd_Abbruch", QStringLiteral("Abbrechen"), QString());
    moveLayout->addWidget(moveList_);
    moveLayout->addWidget(moveCancel_);
    moveChooser_->hide();
    // The page watches this list for loss of focus, which is what closes the chooser; see
    // eventFilter.
    moveList_->installEventFilter(this);
    platform::fitRowsToFont(moveList_);
    // Shares the grid cell of the member list and therefore covers it when shown. openMoveChooser
    // has to raise it for that reason.
    grid->addWidget(moveChooser_, 1, 1);

    auto* bottom = new QHBoxLayout;
    auto* newFrame = new QFrame(this);
    newFrame->setFrameShape(QFrame::Box);
    auto* newLayout = new QHBoxLayout(newFrame);
    auto* newLabel = label(newFrame, nullptr, QStringLiteral("Neue Gruppe:"));
    newLabel->setToolTip(
        QStringLiteral("max = 4 Zeichen (Da Leerzeichen nicht erlaubt, werden sie autom. "
                       "in Unterstrichzeichen umgewandelt !)"));
    nameBox_ = new QLineEdit(newFrame);
    nameBox_->setObjectName(QStringLiteral("Text2"));
    nameBox_->setMaxLength(4);
    // Lets eventFilter see the focus arriving in the box, which empties the box, the heading and
    // the member list.
    nameBox_->installEventFilter(this);
    auto* ok = platform::namedButton(newFrame, "Cmd_Ok", QStringLiteral("OK"),
                                     QStringLiteral("neuer Gruppenname hinzufügen"));
    proposalButton_ = platform::namedButton(
        newFrame, "Cmd_Vorschlag", QStringLiteral("Vorschlag"),
        QStringLiteral(
            "Vorschlag für Gruppen-Name (Aktiv nur wenn Filter 'Altersklasse' eingeschaltet ! "
            ")  ( bei A-Z am Ende u. 4er  Gruppen ergibt das 104  mögl. Teiln.   //  bei  "
            "1-9 am Ende und 4er Gruppen = 36 mögl. Teiln . )  "));
    // Stays disabled until the filter bar reports proposalAllowed, since a proposal is looked up
    // by the age class chosen there.
    proposalButton_->setEnabled(false);
    newLayout->addWidget(newLabel);
    newLayout->addWidget(nameBox_);
    newLayout->addWidget(ok);
    newLayout->addWidget(proposalButton_);
    bottom->addWidget(newFrame);

    auto* startNr = platform::namedButton(
        this, "Cmd_StartNr", QStringLiteral("&Ändern der Start-Nr."),
        QStringLiteral("Ändern der Start-Nr. des Spielers zum beeinflussen des "
                       "Spielfolgeablaufs. (zB. gleicher Verein)"));
    auto* print =
        platform::namedButton(this, "Cmd_Drucken", QStringLiteral("DRUCKEN: Gruppen Zuordnung"),
                              QStringLiteral("Ausdruck ausgewählter Gruppen // + Excel Übernahme"));
    auto* multi = platform::namedButton(this, "Cmd_Multi", QStringLiteral("Multi-Gruppen Anzeige"),
                                        QString());
    auto* ende = platform::namedButton(this, "Cmd_Ende", QStringLiteral("Beenden"),
                                       QStringLiteral("Zuordnen der Teilnehmer beenden."));
    bottom->addWidget(startNr);
    bottom->addWidget(print);
    bottom->addWidget(multi);
    bottom->addWidget(ende);
    root->addLayout(bottom);

    hint_ = label(this, "Filter_Ein_Info",
                  QStringLiteral("  (Click-tt Turniere Altersklasse-Filter immer einschalten !)"));
    hint_->setToolTip(
        QStringLiteral("Click-TT erlaubt keine Paarung aus verschiedenen Altersklassen. "
                       "Soll jemand in 2 Klassen spielen, muß er auch in beiden "
                       "Klassen gemeldet sein."));
    // A label does not paint its own background by default. Without this the red that
    // showIndicator puts into the palette would not be seen.
    hint_->setAutoFillBackground(true);
    root->addWidget(hint_);

    // Belongs to no layout of the page, so it can float above the lists; showIndicator sizes and
    // centres it by hand.
    indicator_ = new QFrame(this);
    indicator_->setObjectName(QStringLiteral("Cont_Bezeichn"));
    indicator_->setFrameShape(QFrame::Box);
    indicatorText_ = label(indicator_, "bez_Gruppe", QString());
    QFont big = indicatorText_->font();
    big.setPointSize(28);
    big.setBold(true);
    indicatorText_->setFont(big);
    (new QVBoxLayout(indicator_))->addWidget(indicatorText_);
    indicator_->hide();
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Info_Timer1"));
    timer_->setSingleShot(true);
    // One timer ends both signals: it hides the group box and gives the hint an empty palette,
    // which makes it take its inherited colours again.
    connect(timer_, &QTimer::timeout, this, [this] {
        indicator_->hide();
        hint_->setPalette(QPalette());
    });

    connect(groupList_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* it) { pickGroup(it->text(0)); });
    connect(memberList_, &QTreeWidget::itemDoubleClicked, this, [this] { removeMarked(); });
    connect(tlnList_, &QTreeWidget::itemDoubleClicked, this, [this] { addSelected(); });
    // The source widget decides what a drop means: from the participant list it adds the selected
    // player, from the group list it opens the current group. The dropped data itself is not read
    // here, so both cases act on the source list's own selection or current row.
    connect(memberList_, &platform::DropList::droppedFrom, this, [this](QWidget* source) {
        if (source == tlnList_) addSelected();
        if (source == groupList_) {
            if (QTreeWidgetItem* it = groupList_->currentItem()) pickGroup(it->text(0));
        }
    });
    connect(tlnList_, &platform::DropList::droppedFrom, this, [this](QWidget* source) {
        if (source == memberList_) removeMarked();
    });
    // Rows dragged within the member list change only the display at first; fromMembersOrder
    // carries the new order over to forming_.
    connect(memberList_, &platform::DropList::reordered, this, [this] { fromMembersOrder(); });
    connect(hinzu, &QPushButton::clicked, this, [this] { addSelected(); });
    connect(entf, &QPushButton::clicked, this, [this] { removeMarked(); });
    connect(mover, &QPushButton::clicked, this, [this] { openMoveChooser(); });
    connect(moveList_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* it) { moveMarkedTo(it->data(Qt::UserRole).toString()); });
    // Taking the focus is enough to cancel: moveList_ loses it, and eventFilter then hides the
    // chooser.
    connect(moveCancel_, &QPushButton::clicked, this, [this] { moveCancel_->setFocus(); });
    platform::typeInCapitals(nameBox_);
    // Fires on Return and also when the box loses the focus, so a typed name is normally handled
    // before a click on OK arrives. An empty box is ignored by newGroupFromBox.
    connect(nameBox_, &QLineEdit::editingFinished, this, [this] { newGroupFromBox(); });
    // OK acts by itself only after a proposal. That text was set by code and not typed, so leaving
    // the box would not announce it through editingFinished; vorschlag_ja_ marks this case and is
    // used up by one click.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (vorschlag_ja_) newGroupFromBox();
        vorschlag_ja_ = false;
    });
    connect(proposalButton_, &QPushButton::clicked, this, [this] { proposal(); });
    connect(startNr, &QPushButton::clicked, this, [this] { emit startNumbersRequested(); });
    connect(print, &QPushButton::clicked, this, [this] {
        participants::openParticipantPrintDialog(
            window(), participants::ParticipantView{session_, {}, {}, -1},
            QStringLiteral("===Turniername fehlt==="), false);
    });
    connect(multi, &QPushButton::clicked, this, [this] { openSideWindow(); });
    connectFilter();
    connect(ende, &QPushButton::clicked, this, [this] { leave(); });
}

void GroupPage::initGroups(const store::Table* ttAusw) {
    forming_.buildGroupList(ttAusw);
    fillGroupList();
}

void GroupPage::initParticipants() {
    forming_.buildWorkList();
    // Has to come before the check below, which reads the first row shown and not the first row of
    // the work list.
    fillParticipants();
    // Names taken from the knock-out program begin with their running number.
    const QString first = tlnList_->rowCount() > 0 ? tlnList_->topLevelItem(0)->text(0) : QString();
    // The caption is grey unless the first name starts with a digit: "12 Name" gives false, "Name"
    // gives true, and so does an empty list.
    filter_->setKoCaptionGrey(first.isEmpty() || !first.trimmed().front().isDigit());
}

// Ties the filter bar to the list. A changed filter or name order refills the rows, while
// rebuildRequested renews only the work list; the rows on the screen follow with the next
// fillParticipants.
void GroupPage::connectFilter() {
    connect(filter_, &ParticipantFilterBar::filterChanged, this, [this] { fillParticipants(); });
    connect(filter_, &ParticipantFilterBar::nameOrderRequested, this,
            [this] { fillParticipants(); });
    connect(filter_, &ParticipantFilterBar::valuesRequested, this,
            [this] { filter_->refreshValues(tt_, forming_.workList()); });
    connect(filter_, &ParticipantFilterBar::rebuildRequested, this,
            [this] { forming_.buildWorkList(); });
    connect(filter_, &ParticipantFilterBar::proposalAllowed, proposalButton_,
            &QPushButton::setEnabled);
    connect(filter_, &ParticipantFilterBar::findName, this, [this](const QString& typed) {
        selectParticipant(groups::findName(shownNames(), typed, filter_->koNames()));
    });
    connect(filter_, &ParticipantFilterBar::findNumber, this, [this](const QString& digits) {
        selectParticipant(groups::findNumber(shownNames(), digits));
    });
}

// Entry i is the name in list row i, so a position found in this vector can go straight to
// selectParticipant.
std::vector<QString> GroupPage::shownNames() const {
    std::vector<QString> names;
    for (int i = 0; i < tlnList_->rowCount(); ++i)
        names.push_back(tlnList_->topLevelItem(i)->text(0));
    return names;
}

// The position counts shown rows, not work list rows, and must lie below the list's row count.
void GroupPage::selectParticipant(int position) {
    if (position < 0) return;  // no match: the selection stays
    tlnList_->selectRow(position);
    tlnList_->scrollToItem(tlnList_->topLevelItem(position));
}

// Brings the page into its starting state on entry. The filter is set up before refreshLists,
// because fillParticipants takes kind, key and order from it.
void GroupPage::prepareEntry() {
    const int at = forming_.groupIndex(heading_->text());
    // Marks the group named in the heading now, so that fillGroupList, which runs in refreshLists,
    // finds it as the selection to carry over.
    if (!heading_->text().trimmed().isEmpty() && at >= 0) groupList_->selectRow(at);
    filter_->enter(tt_, forming_.workList());
    tlnList_->clearSelection();
    proposalButton_->setEnabled(false);
    nameBox_->clear();
    refreshLists();
}

void GroupPage::fillGroupList() {
    // The code is copied before clear() deletes the items. Afterwards the row is looked up by code
    // and not by its old number, since a new group can shift the rows. A group that is gone leaves
    // nothing selected.
    const QString selected =
        groupList_->currentItem() ? groupList_->currentItem()->text(0) : QString();
    groupList_->clear();
    for (const GroupListRow& g : forming_.groupList()) {
        auto* it =
            new QTreeWidgetItem({g.code, g.countText(), g.built ? QStringLiteral("/") : QString()});
        groupList_->addTopLevelItem(it);
    }
    const int at = forming_.groupIndex(selected);
    if (!selected.isEmpty() && at >= 0) groupList_->selectRow(at);
}

void GroupPage::fillMembers() {
    memberList_->clear();
    for (const MemberRow& m : forming_.members()) {
        auto* it = new QTreeWidgetItem({m.name, m.club, m.district, m.ak});
        // The table row travels with the item and identifies the player even after rows were
        // dragged; fromMembersOrder relies on it.
        it->setData(0, Qt::UserRole, m.ttAlleRow);
        it->setData(1, Qt::UserRole, m.ttr);
        // An item that accepts drops would take a dragged row as its child. Without the flag a row
        // can only land between others, so the list stays flat.
        it->setFlags(it->flags() & ~Qt::ItemIsDropEnabled);
        memberList_->addTopLevelItem(it);
    }
}

// Collects the indexes of matching work list rows, sorts those indexes and then builds the items.
// The work list itself keeps its order, so an index stays valid until the list is rebuilt.
void GroupPage::fillParticipants() {
    const std::vector<WorkRow>& work = forming_.workList();
    const QString key = filter_->activeKey();
    std::vector<int> rows;
    for (std::size_t r = 0; r < work.size(); ++r) {
        // Two conditions have to hold: the row is marked available, and it passes the current
        // filter.
        if (work[r].available && passesFilter(work[r], filter_->kind(), key)) {
            rows.push_back(static_cast<int>(r));
        }
    }
    sortRows(rows, work, filter_->order());
    // The third column has two uses: birth year in this layout, district otherwise. The header
    // text has to change along with the cells.
    const bool showBirthYear = filter_->birthYearLayout();
    tlnList_->headerItem()->setText(
        2, showBirthYear ? QStringLiteral("G.J") : QStringLiteral("Bezirk"));
    // A faint red background shows that a filter key is narrowing the list; without a key the rows
    // are white.
    const QColor tint = key.isEmpty() ? QColor(Qt::white) : QColor(255, 235, 235);
    tlnList_->clear();
    for (const int r : rows) {
        const WorkRow& w = work[static_cast<std::size_t>(r)];
        // Outside the birth-year layout the club is cut to 13 characters, so a name of 14 loses
        // its last one.
        auto* it = new QTreeWidgetItem({w.name, showBirthYear ? w.club : w.club.left(13),
                                        showBirthYear ? w.birthYear : w.district, w.ak, w.ttr});
        // Holds the work list index, not the shown row: with a filter on, shown row 0 may be work
        // row 17. addSelected hands this number to forming_.add.
        it->setData(0, Qt::UserRole, r);
        for (int c = 0; c < 5; ++c) it->setBackground(c, tint);
        tlnList_->addTopLevelItem(it);
    }
    countLabel_->setText(QStringLiteral("(%1)").arg(tlnList_->rowCount()));
    // Refilled with fewer rows while its own double click is handled, the list redraws only the
    // rows it holds afterwards, and rows of the old filling stay on the screen below them until
    // the next refill: a player shown twice, or one who is in a group already. So the whole list
    // is drawn anew.
    tlnList_->viewport()->update();
}

// The filter values are renewed first, because fillParticipants reads the active key from the
// filter bar at the end.
void GroupPage::refreshLists() {
    filter_->refreshValues(tt_, forming_.workList());
    fillGroupList();
    fillMembers();
    fillParticipants();
}

// Shows the group code in large type, turns the hint red, or both, for ms milliseconds. An empty
// code leaves the box alone, which newGroupFromBox uses to flash only the hint. Starting the
// running timer again replaces the time that was left.
void GroupPage::showIndicator(const QString& code, int ms, bool hintToo) {
    if (!code.isEmpty()) {
        indicatorText_->setText(code.trimmed());
        // The box must fit the new text before it is centred, as its width enters the sum: a page
        // 800 wide and a box 200 wide give x = 300.
        indicator_->adjustSize();
        indicator_->move((width() - indicator_->width()) / 2,
                         (height() - indicator_->height()) / 2);
        indicator_->show();
        indicator_->raise();
    }
    if (hintToo) {
        QPalette red = hint_->palette();
        red.setColor(QPalette::Window, QColor(255, 0, 0));
        hint_->setPalette(red);
    }
    timer_->start(ms);
}

// Opens a group from the group list, a drop or the side window. After the pick everything shown
// comes from forming_.current() and not from the code passed in, so page and forming_ agree
// whatever the pick reported.
void GroupPage::pickGroup(const QString& code) {
    platform::show(forming_.pick(code));
    heading_->setText(forming_.current());
    showIndicator(forming_.current(), 700, !filter_->filterOn());
    refreshLists();
    // Needed after refreshLists, because fillGroupList restores the row that was selected before,
    // which may be another group when the call came from the side window.
    const int at = forming_.groupIndex(forming_.current());
    if (at >= 0) groupList_->selectRow(at);
    // With true the side window drops a prefix filter it had to lift, so the group stays in view.
    if (GruppenExtern* side = GruppenExtern::instance())
        side->Gruppe_markieren(forming_.current(), true);
}

// Positions are start numbers and count from 1, rows count from 0: player 1 stands in row 0.
void GroupPage::markMember(int position) {
    memberList_->selectRow(position - 1);
}

void GroupPage::addSelected() {
    // Both are tested because they can differ: entering the name box clears the heading while
    // forming_ still holds its group.
    if (forming_.current().trimmed().isEmpty() || heading_->text().isEmpty()) {
        platform::messages().present(forming_.noGroupMessage());
        nameBox_->setFocus();
        return;
    }
    QTreeWidgetItem* it = tlnList_->currentItem();
    // A current item can exist without being selected, for instance after clearSelection, and must
    // not be added then.
    if (it && it->isSelected()) {
        const int row = it->data(0, Qt::UserRole).toInt();
        if (platform::show(forming_.add(row))) {
            // The new player stands last in the group, so the member count after adding is also
            // its start number: the third player is reported as 3.
            const MemberRow& m = forming_.members().back();
            if (GruppenExtern* side = GruppenExtern::instance()) {
                side->Spi_nach_Gruppe(forming_.current(),
                                      static_cast<int>(forming_.members().size()), m.name, m.club,
                                      m.ttr);
            }
        }
    }
    tlnList_->setFocus();
    // Only now may the list be refilled, as the item and the work list index read above belong to
    // the old filling.
    refreshLists();
}

void GroupPage::removeMarked() {
    if (heading_->text().isEmpty()) return;
    std::vector<int> rows = memberList_->selectedRows();
    if (rows.empty()) return;
    forming_.remove(rows);
    if (GruppenExtern* side = GruppenExtern::instance()) {
        // Walked backwards so that one removal does not shift the positions still to be reported:
        // rows 1 and 3 are sent as 4 and then 2. The side window counts from 1, hence the added
        // one.
        for (auto p = rows.rbegin(); p != rows.rend(); ++p) {
            side->Spi_entf_Gruppe(forming_.current(), *p + 1);
        }
    }
    refreshLists();
}

void GroupPage::openMoveChooser() {
    if (heading_->text().isEmpty()) return;
    if (!platform::show(forming_.canMove(memberList_->selectedRows()))) return;
    moveList_->clear();
    for (const GroupListRow& g : forming_.groupList()) {
        // Passing moveList_ as parent also inserts the item. Its text is for reading only; the
        // bare code is kept as data below, so moveMarkedTo need not take the text apart.
        auto* it = new QListWidgetItem(
            QStringLiteral("%1  %2  %3")
                .arg(g.code, g.countText(), g.built ? QStringLiteral("/") : QStringLiteral(" ")),
            moveList_);
        it->setData(Qt::UserRole, g.code);
    }
    moveChooser_->show();
    moveChooser_->raise();
    // The focus has to be in the list while the chooser is open, because losing it is the event
    // that closes the chooser.
    moveList_->setFocus();
}

// Moves the marked members of the current group to the target and reports each to the side window
// under its new number.
void GroupPage::moveMarkedTo(const QString& target) {
    const std::vector<int> rows = memberList_->selectedRows();
    // The table rows are noted before the move, while forming_.members() still lists these
    // players; they are the means of finding them again in the target afterwards.
    std::vector<int> moved;
    for (const int p : rows) {
        if (p >= 0 && p < static_cast<int>(forming_.members().size()))
            moved.push_back(forming_.members()[static_cast<std::size_t>(p)].ttAlleRow);
    }
    if (rows.empty() || !platform::show(forming_.move(rows, target))) return;
    if (GruppenExtern* side = GruppenExtern::instance()) {
        // Each moved player is put into the target's row, which keeps a prefix filter the
        // operator set even when the target lies outside it; only the old group is read anew.
        const std::vector<MemberRow> now = forming_.membersOf(target);
        // Only players that have just arrived are reported. The index counts from 0 and the start
        // number from 1, so a player found at index 3 is sent as 4.
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (std::find(moved.begin(), moved.end(), now[i].ttAlleRow) == moved.end()) continue;
            side->Spi_nach_Gruppe(target, static_cast<int>(i) + 1, now[i].name, now[i].club,
                                  now[i].ttr);
        }
        side->Gruppe_erneuern(forming_.current());
    }
    refreshLists();
    // Done after the refill, which would otherwise put back the old selection. Only the mark in
    // the group list goes to the target; the heading is left as it is.
    const int at = forming_.groupIndex(target);
    if (at >= 0) groupList_->selectRow(at);
    moveChooser_->hide();
    moveCancel_->setFocus();
}

void GroupPage::fromMembersOrder() {
    // The order made with the mover bars becomes the start numbers at once, so the numbers in
    // the table are always the ones the list shows.
    std::vector<MemberRow> rows;
    // A reference into forming_. The members are copied into rows in their new order, so reorder
    // receives a list independent of the one it replaces.
    const std::vector<MemberRow>& before = forming_.members();
    for (int i = 0; i < memberList_->rowCount(); ++i) {
        const int r = memberList_->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        // Matched by table row and not by name, since two members may share a name.
        const auto m = std::find_if(before.begin(), before.end(),
                                    [r](const MemberRow& x) { return x.ttAlleRow == r; });
        if (m != before.end()) rows.push_back(*m);
    }
    platform::show(forming_.reorder(rows));
    if (GruppenExtern* side = GruppenExtern::instance()) side->Gruppe_erneuern(forming_.current());
    // Read back from forming_, so the list shows the order held there, whatever reorder reported.
    fillMembers();
}

void GroupPage::reloadCurrent() {
    platform::show(forming_.reload());
    refreshLists();
}

// Checks the name in the box and creates the group. A refused name goes back into the box trimmed,
// in capitals and cut to four characters, so it can be corrected; setText does not raise
// editingFinished, so this does not call the method again.
void GroupPage::newGroupFromBox() {
    const QString typed = nameBox_->text();
    if (typed.trimmed().isEmpty()) return;
    const QString four = typed.trimmed().toUpper().left(4).leftJustified(4, u' ');
    // Codes beginning with three underscores are refused, except four underscores: "___1" is
    // turned away, and so is "___", which is padded to "___ ". "A1" becomes "A1  " and passes.
    if (four != u"ZEIT" && four != u"____" && four.startsWith(u"___")) {
        platform::messages().tell(
            QStringLiteral("3 Unterstrich-Zeichen: '___1'  als Gruppenname intern reserviert !!\n"
                           "(Gruppename für Schiri-Zettel Sammelausdrucke.)"));
        nameBox_->setText(four.trimmed());
        return;
    }
    const participants::GroupCodeResult r = participants::checkGroupCode(typed);
    if (!r.accepted()) {
        platform::messages().tell(r.message);
        nameBox_->setText(four.trimmed());
        return;
    }
    // Only informs the operator that "A 1" contained a space; the group is created with r.code as
    // checkGroupCode returned it.
    if (four.trimmed().contains(u' ')) {
        platform::messages().timed(
            QStringLiteral(
                "Verbotene Leerzeichen in der Mitte wurden durch einen Unterstrich ersetzt !!"),
            2000);
    }
    // If the group could not be created but the code is in the list, its row is marked, which
    // points the operator to the existing group. The heading and the box stay as they were.
    if (!platform::show(forming_.create(r.code))) {
        const int at = forming_.groupIndex(r.code);
        if (at >= 0) groupList_->selectRow(at);
        return;
    }
    heading_->setText(forming_.current());
    nameBox_->clear();
    refreshLists();
    // The row exists only after refreshLists has rebuilt the group list, so the selection cannot
    // come earlier.
    groupList_->selectRow(forming_.groupIndex(r.code));
    showIndicator(QString(), 1000, !filter_->filterOn());
}

// Looks up the name pattern stored for the filter's age class and offers the next name not yet
// used. The name is only put into the box; the group is created when the operator confirms with
// OK.
void GroupPage::proposal() {
    const QString path = session_.folder().find(QLatin1String(tables::kAkXcode));
    if (path.isEmpty()) return;
    const std::optional<QString> stored =
        shell::groupProposalForAk(store::Table::load(path), filter_->filter_combo2());
    if (!stored) return;  // the age class stands in no row or in several
    if (stored->isEmpty()) {
        platform::messages().timed(
            QStringLiteral("Kein Vorschlag für diese Altersklasse vorgesehen !"), 1500);
        return;
    }
    // The codes already taken are collected from forming_, so groups made since the page was
    // opened count as well.
    QStringList used;
    for (const GroupListRow& g : forming_.groupList()) used << g.code;
    const QString name = proposeGroupName(*stored, used);
    if (name.isEmpty()) {
        platform::messages().timed(
            QStringLiteral("kein weiterer Vorschlag für diese Altersklasse vorgesehen !"), 1500);
        return;
    }
    // Keeps setText from sending textChanged for a text nobody typed. The flag set afterwards is
    // what lets OK accept it.
    const QSignalBlocker quiet(nameBox_);
    nameBox_->setText(name.trimmed());
    vorschlag_ja_ = true;
}

void GroupPage::openSideWindow() {
    // An open window is left as it is, which also keeps its signals from being connected a second
    // time; a double connection would carry out each request twice.
    if (GruppenExtern::instance()) return;
    GruppenExtern* side = GruppenExtern::open(session_.folder(), window());
    connectSideWindow();
    QWidget* screen = window();
    // Without a primary screen the width is 0 and neither window is moved.
    const int w =
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().width() : 0;
    // Widths 1276 to 1299 always place the page window just right of the side window: with a side
    // width of 400 it goes to x = 405. Smaller screens than 1275 are left alone.
    if (w > 1275 && w < 1300) {
        screen->move(side->width() + 5, screen->y());
    } else if (w >= 1275) {
        // Moves whichever window has room. With a side width of 400, a page at x = 100 is pushed
        // to 420, while a page at x = 500 stays and the side window goes to 80.
        if (screen->x() + 20 < side->width()) {
            screen->move(side->width() + 20, screen->y());
        } else {
            side->move(screen->x() - 20 - side->width(), side->y());
        }
    }
    if (!forming_.current().trimmed().isEmpty()) side->Gruppe_markieren(forming_.current(), false);
    emit screenMoved();
}

// Carries requests from the side window out through the same methods the page's own buttons use,
// so checks, messages and refreshes are the same on both ways.
void GroupPage::connectSideWindow() {
    GruppenExtern* side = GruppenExtern::instance();
    if (!side) return;
    connect(side, &GruppenExtern::gruppeGewaehlt, this,
            [this](const QString& code) { pickGroup(code); });
    connect(side, &GruppenExtern::spielerEntfernen, this, [this](const QString& code, int k) {
        // The member list has to show the group concerned before position k can be marked in it,
        // and removeMarked then works on that mark.
        if (!store::exactEquals(code, forming_.current())) pickGroup(code);
        markMember(k);
        removeMarked();
    });
    connect(side, &GruppenExtern::spielerVerschieben, this, [this](const QString& code, int k) {
        // Picking, marking and opening must run in this order: the pick refills the member list,
        // and openMoveChooser reads the marked rows from it.
        pickGroup(code);
        markMember(k);
        openMoveChooser();
    });
}

// Common exit for the Beenden button and Escape. The public name is released before screenMoved
// and backToHub are sent, so their receivers run after the side window's name has been given up.
void GroupPage::leave() {
    filter_->reset();
    moveChooser_->hide();
    platform::screens().release(QLatin1String(kExtXyGruppen));
    emit screenMoved();
    emit backToHub();
}

// Only observes: both events go on to the base class, so the widgets still handle them. Entering
// the name box also discards a proposal standing in it, while forming_ keeps its current group;
// the empty heading alone blocks the actions.
bool GroupPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == nameBox_ && event->type() == QEvent::FocusIn) {
        // Until a group is created or picked nothing can be added, removed or moved.
        nameBox_->clear();
        heading_->clear();
        memberList_->clear();
    }
    // Covers the ways out of the chooser that move the focus, such as Abbrechen or a click into
    // another field that takes it.
    if (watched == moveList_ && event->type() == QEvent::FocusOut) moveChooser_->hide();
    return QWidget::eventFilter(watched, event);
}

void GroupPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        leave();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace groups
