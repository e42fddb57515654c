/*
 * Lets the user choose a group on the left, carry results into it from groups on the right and see
 * its games in the grid. Both lists are filled from rows_ in the same order, so an item's index in
 * either list is also its index in rows_. The constructor connects double clicks and buttons to
 * the methods that hand the work to copy_, and fillGrid draws what copy_ then holds. The page has
 * nothing to choose from until enter has run, and enter leaves the right list empty until a group
 * is chosen.
 */
#include "followup/carry_page.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "followup/info_panel.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/text_rows.h"
#include "store/store_error.h"

namespace followup {

namespace {

const QString kNoGroup = QStringLiteral("___");

// The two columns take the code and the mark that fillList puts into each item.
QTreeWidget* makeList(QWidget* parent, const char* name, const QString& tip) {
    auto* l = new QTreeWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setColumnCount(2);
    l->setHeaderHidden(true);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setAllColumnsShowFocus(true);
    l->setToolTip(tip);
    l->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    platform::fitRowsToFont(l);
    return l;
}

// Clearing deletes the old items, so no item pointer may be kept across a refill; the list owns
// the new ones.
void fillList(QTreeWidget* l, const std::vector<CarryListRow>& rows) {
    l->clear();
    for (const CarryListRow& r : rows) l->addTopLevelItem(new QTreeWidgetItem({r.code, r.mark}));
}

// The match score as the grid shows it: games of A, ":" and games of B (31 as 3:1, 3 as 0:3).
QString scoreText(long long saetze) {
    // The leading zero keeps the games of A in the first place when the number has one digit. A
    // game without a result has 0, which becomes "00" and is shown as 0:0.
    const QString two = QString::number(saetze).rightJustified(2, u'0');
    return two.left(1) + u':' + two.mid(1, 1);
}

}  // namespace

// Builds the widgets once and leaves lists and grid without rows; the data comes with enter.
CarryPage::CarryPage(const store::WorkFolder& work, QString displayDir, QWidget* parent)
    : QWidget(parent), work_(work), displayDir_(std::move(displayDir)) {
    setObjectName(QStringLiteral("Page2"));
    auto* root = new QVBoxLayout(this);
    auto* heading = new QLabel(
        QStringLiteral("E R G E B N I S Ü B E R N A H M E     A U S     D E R     V O R R U N D E"),
        this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    root->addWidget(heading, 0, Qt::AlignHCenter);

    auto* columns = new QHBoxLayout;
    auto* lists = new QGridLayout;
    listW1_ = makeList(this, "List_w1",
                       QStringLiteral("1. Auswahl der neuen Endrunden-Gruppe durch DlbClick."));
    listW2_ = makeList(this, "List_w2",
                       QStringLiteral("2. Auswahl der alten Vorrunden-Gruppen durch DblClick."));
    auto* label1 = new QLabel(QStringLiteral("Auswahl der Endrunden Gruppe"), this);
    auto* label2 =
        new QLabel(QStringLiteral("Auswahl der Vorrunden Gruppen für Ergebnis Übernahme"), this);
    label1->setWordWrap(true);
    label2->setWordWrap(true);
    lists->addWidget(label1, 0, 0);
    lists->addWidget(label2, 0, 1);
    lists->addWidget(listW1_, 1, 0);
    lists->addWidget(listW2_, 1, 1);
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(new QLabel(QStringLiteral("Gruppe:"), this));
    group_ = new QLabel(kNoGroup, this);
    group_->setObjectName(QStringLiteral("Lbl_Gruppe"));
    group_->setFont(bold);
    groupRow->addWidget(group_);
    groupRow->addStretch();
    lists->addLayout(groupRow, 2, 0, 1, 2);
    columns->addLayout(lists, 2);

    grid_ = new QTableWidget(0, 6, this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setHorizontalHeaderLabels({QStringLiteral("Runde"), QStringLiteral("Nr. A"),
                                      QStringLiteral("  Spieler A"), QStringLiteral("Nr.B"),
                                      QStringLiteral("  Spieler B"), QStringLiteral("Sätze")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setStretchLastSection(true);
    platform::fitRowsToFont(grid_);
    columns->addWidget(grid_, 3);
    root->addLayout(columns, 1);

    auto* buttons = new QHBoxLayout;
    auto* info = platform::namedButton(this, "Cmd_Info", QStringLiteral("Info"), {},
                                       platform::AutoDefault::Off);
    auto* ok = platform::namedButton(this, "Cmd_Ok", QStringLiteral("&Speichern"), {},
                                     platform::AutoDefault::Off);
    auto* back = platform::namedButton(this, "Cmd_Abbr", QStringLiteral("&Beenden und Zurück"), {},
                                       platform::AutoDefault::Off);
    buttons->addWidget(info);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(back);
    root->addLayout(buttons);
    // The panel is put into no layout here, so centreHelp has to place it before it is shown and
    // after each resize.
    help_ = buildHelp();

    // Only the item's position is passed on, and it is used as an index into rows_. Sorting the
    // widget by itself would break that link and choose the wrong group.
    connect(listW1_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { chooseNewGroup(listW1_->indexOfTopLevelItem(item)); });
    connect(listW2_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { carryFrom(listW2_->indexOfTopLevelItem(item)); });
    connect(ok, &QPushButton::clicked, this, &CarryPage::save);
    connect(back, &QPushButton::clicked, this, &CarryPage::leave);
    connect(info, &QPushButton::clicked, this, [this] {
        centreHelp();
        help_->show();
        // The panel shares its parent with the lists and the grid, so it must be raised to lie
        // above them.
        help_->raise();
    });
}

QFrame* CarryPage::buildHelp() {
    return infoPanel(
        this, "Container_info",
        QStringLiteral(
            "Beispiel: zwei Vorrunden-Gruppen 'HA1' und 'HA2' mit je 12 Spielern, aus jeder "
            "Gruppe kommen 6 Spieler weiter.\n\n"
            "Die neue Gruppe heißt 'HA'. Zuerst werden alle Spieler aus 'HA1' nominiert, danach "
            "die aus 'HA2'.\n\n"
            "Der Spielfolge-Ablauf wird mit dem System-File für zwei Vorrunden-Gruppen erstellt, "
            "nicht mit dem normalen (System versucht so wenig neue Runden wie möglich zu "
            "erstellen.)\n\n"
            "Auf dieser Seite links die neue Gruppe 'HA' wählen (DblClick), rechts nacheinander "
            "die Vorrunden-Gruppen 'HA1' und 'HA2' (DblClick), dann 'Speichern'.\n\n"
            "Zum Schluss die Schiri-Zettel im Startprogramm unter dem Button 'Spieler den "
            "Gruppen zuordnen' und dort 'Ausdruck der Gruppen' drucken."),
        520);
}

// Puts the page into its starting state. copy_ is cleared here without a question, because leave
// is the place where unsaved results are asked about.
void CarryPage::enter(const QString& newGroup) {
    std::vector<platform::Message> faults;
    try {
        rows_ = buildCarryList(work_, faults);
    } catch (const store::StoreError& e) {
        // Without tt_ausw no row of an earlier visit may stay open to choice.
        rows_.clear();
        faults.push_back(platform::toTell(e.message(), QStringLiteral("FEHLER:")));
    }
    fillList(listW1_, rows_);
    const QString wanted = newGroup.trimmed();
    // Both sides are trimmed, so a code "HA  " matches the name "HA"; an empty name highlights
    // nothing. The highlight does not choose the group: copy_ stays empty until the double click.
    for (int i = 0; !wanted.isEmpty() && i < static_cast<int>(rows_.size()); ++i) {
        if (rows_[i].code.trimmed() == wanted) listW1_->setCurrentItem(listW1_->topLevelItem(i));
    }
    copy_.clear();
    group_->setText(kNoGroup);
    grid_->setRowCount(0);
    listW2_->clear();
    // Told last, when lists, grid and copy_ already agree with each other.
    platform::show(faults);
}

// Must run before copy_ is replaced or cleared. Any answer other than Yes counts as No.
void CarryPage::askToSave() {
    if (!copy_.uebernahme()) return;
    const platform::Answer a =
        platform::messages().ask(QStringLiteral("Änderung Speichern ? "), {},
                                 platform::Icon::Question, platform::Buttons::YesNo);
    if (a == platform::Answer::Yes) {
        save();
    } else {
        copy_.drop();
    }
}

void CarryPage::chooseNewGroup(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    // The question has to come first, since choose clears the copy and its unsaved results before
    // it loads anything.
    askToSave();
    const platform::Outcome chosen = copy_.choose(work_, rows_[row].code);
    platform::show(chosen.messages);
    // Drawn even when the choice failed: table() is then null and the grid is emptied, so it does
    // not show games of the group chosen before.
    fillGrid();
    if (!chosen) return;
    group_->setText(copy_.group());
    // The right list gets the same rows, the chosen group included; carryFrom of copy_ refuses
    // that one.
    fillList(listW2_, rows_);
}

// Can be repeated for several groups, each adding to the same copy. The grid is redrawn before the
// message, so the carried results are already visible behind the count.
void CarryPage::carryFrom(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    const platform::Outcome carried = copy_.carryFrom(work_, rows_[row].code);
    if (carried) fillGrid();
    platform::show(carried.messages);
}

// After a save copy_ holds the table as written, including results typed elsewhere in the
// meantime, hence the new drawing. With nothing to save the outcome is false and has no message,
// so the button changes nothing on the page.
void CarryPage::save() {
    const platform::Outcome saved = copy_.save(work_, displayDir_);
    platform::show(saved.messages);
    if (saved) fillGrid();
}

// Asks while copy_ still has its results, then empties the page. The signal goes out last, so its
// receiver finds the page already reset.
void CarryPage::leave() {
    askToSave();
    copy_.clear();
    listW1_->clear();
    listW2_->clear();
    grid_->setRowCount(0);
    group_->setText(kNoGroup);
    help_->hide();
    emit backRequested();
}

void CarryPage::fillGrid() {
    grid_->setRowCount(0);
    const store::Table* t = copy_.table();
    if (t == nullptr) return;
    for (int r = 0; r < t->recordCount(); ++r) {
        if (t->isDeleted(r)) continue;
        // Grid rows are counted apart from records because deleted records are skipped. With
        // record 1 of 0 to 2 deleted, record 2 stands in grid row 1, so a grid row must not be
        // used as a record number.
        const int at = grid_->rowCount();
        grid_->insertRow(at);
        // The order must match the header labels set in the constructor.
        const QStringList cells{t->text(r, "runde"),  t->text(r, "nr_a"),
                                t->text(r, "name_a"), t->text(r, "nr_b"),
                                t->text(r, "name_b"), scoreText(t->intOr0(r, u"SÄTZE"))};
        for (int c = 0; c < cells.size(); ++c)
            grid_->setItem(at, c, new QTableWidgetItem(cells[c]));
    }
    grid_->scrollToTop();
}

// The size is adjusted first because the position is worked out from it. In a page of 900 by 700 a
// panel of 520 by 400 goes to x 190 and y 100, a little above the middle. The lower bound of 0
// keeps the panel's top left corner in view when the page is smaller than the panel.
void CarryPage::centreHelp() {
    help_->adjustSize();
    help_->move(std::max(0, (width() - help_->width()) / 2),
                std::max(0, (height() - help_->height()) / 3));
}

void CarryPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // help_ is null until the constructor has built the panel.
    if (help_ != nullptr) centreHelp();
}

}  // namespace followup
