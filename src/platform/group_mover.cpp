/*
 * Shows two lists side by side and lets the operator build a chosen list from an available one.
 * Buttons, double clicks and drops between the lists all end in add(), removeSelected() or
 * removeAll(). Adding copies rows and leaves the available list as it is; removing deletes the
 * copies. The rows of the second list are themselves the record of the choice, and chosen() reads
 * it from them in the order shown.
 */
#include "platform/group_mover.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/drop_list.h"
#include "platform/named_button.h"
#include "store/compare.h"

namespace platform {

namespace {

DropList* list(QWidget* parent, const char* name, int columns, bool movable) {
    QStringList headers;
    for (int c = 0; c < columns; ++c) headers << QString();
    auto* l = new DropList(headers, movable, parent);
    l->setObjectName(QLatin1String(name));
    l->setHeaderHidden(true);
    // Several rows can be selected, and add() and removeSelected() take them all.
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

// Holds the window's redraw while a button works, so that a long list changes in one step.
class HeldRedraw {
  public:
    // Stops the whole top-level window, not just w. The earlier state is remembered and put back,
    // so a hold within another hold does not switch the redraw on too soon. was_ reads w_, which
    // must therefore stay declared first.
    explicit HeldRedraw(QWidget* w) : w_(w->window()), was_(w_->updatesEnabled()) {
        w_->setUpdatesEnabled(false);
    }
    ~HeldRedraw() { w_->setUpdatesEnabled(was_); }
    HeldRedraw(const HeldRedraw&) = delete;
    HeldRedraw& operator=(const HeldRedraw&) = delete;

  private:
    QWidget* w_;
    bool was_;
};

}  // namespace

GroupMover::GroupMover(int availableColumns, const QString& availableTip, QWidget* parent)
    : QWidget(parent), columns_(availableColumns) {
    setObjectName(QStringLiteral("Container3"));
    auto* grid = new QGridLayout(this);
    auto* auswahl = new QLabel(QStringLiteral("Auswahl"), this);
    auswahl->setObjectName(QStringLiteral("Label2"));
    auswahl->setToolTip(availableTip);
    auto* gewaehlt = new QLabel(QStringLiteral("Gewählt"), this);
    gewaehlt->setObjectName(QStringLiteral("Label3"));
    list1_ = list(this, "List1", availableColumns, false);
    list2_ = list(this, "List2", availableColumns, true);
    list2_->setToolTip(QStringLiteral("Reihenfolge ändern durch Verschieben der grauen Klötze."));
    grid->addWidget(auswahl, 0, 0);
    grid->addWidget(gewaehlt, 0, 2);
    grid->addWidget(list1_, 1, 0);
    grid->addWidget(list2_, 1, 2);
    auto* movers = new QVBoxLayout;
    auto* addOne = namedButton(this, "cmdAdd", QStringLiteral(">"));
    auto* addAll = namedButton(this, "cmdAddall", QStringLiteral(">>"));
    auto* remOne = namedButton(this, "cmdRemove", QStringLiteral("<"));
    auto* remAll = namedButton(this, "cmdRemoveall", QStringLiteral("<<"));
    movers->addStretch();
    for (QPushButton* b : {addOne, addAll, remOne, remAll}) movers->addWidget(b);
    movers->addStretch();
    grid->addLayout(movers, 1, 1);

    connect(addOne, &QPushButton::clicked, this, [this] { add(false); });
    connect(addAll, &QPushButton::clicked, this, [this] { add(true); });
    connect(remOne, &QPushButton::clicked, this, &GroupMover::removeSelected);
    connect(remAll, &QPushButton::clicked, this, &GroupMover::removeAll);
    connect(list1_, &QTreeWidget::itemDoubleClicked, this, [this] { add(false); });
    connect(list2_, &QTreeWidget::itemDoubleClicked, this, &GroupMover::removeSelected);
    // A drop only says which way the operator wants to move: the selection is what moves.
    connect(list2_, &DropList::droppedFrom, this, [this](QWidget* source) {
        // A drop from any list but the neighbour is ignored.
        if (source == list1_) add(false);
    });
    connect(list1_, &DropList::droppedFrom, this, [this](QWidget* source) {
        if (source == list2_) removeSelected();
    });
}

void GroupMover::setAvailable(const std::vector<Row>& rows) {
    // Replaces the earlier rows; the chosen list is left alone, even where its codes no longer
    // occur here.
    list1_->clear();
    for (const Row& r : rows) {
        QStringList cells{r.code, r.seats};
        // The third column is filled only when the constructor was given more than two; add()
        // leaves it blank in the chosen list.
        if (columns_ > 2) cells << r.mark;
        list1_->addTopLevelItem(new QTreeWidgetItem(cells));
    }
}

void GroupMover::clearAvailable() {
    list1_->clear();
}

void GroupMover::selectAvailable(int row) {
    list1_->selectRow(row);
}

std::vector<GroupMover::Chosen> GroupMover::chosen() const {
    std::vector<Chosen> out;
    for (int i = 0; i < list2_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = list2_->topLevelItem(i);
        // Seats that are empty or not a number come out as 0.
        out.push_back({it->text(0).trimmed(), it->text(1).trimmed().toInt()});
    }
    return out;
}

QStringList GroupMover::chosenCodes() const {
    QStringList out;
    for (const Chosen& c : chosen()) out << c.code;
    return out;
}

bool GroupMover::nothingChosen() const {
    return list2_->topLevelItemCount() == 0;
}

void GroupMover::add(bool all) {
    const HeldRedraw hold(this);
    for (int i = 0; i < list1_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = list1_->topLevelItem(i);
        if (!all && !it->isSelected()) continue;
        // Codes compare over their full width: J1 is not J15.
        bool present = false;
        // The search includes rows added earlier in this loop, so a code listed twice on the left
        // is still added once.
        for (int j = 0; j < list2_->topLevelItemCount() && !present; ++j)
            present = store::exactEquals(list2_->topLevelItem(j)->text(0), it->text(0));
        if (present) continue;
        QStringList cells{it->text(0), it->text(1)};
        if (columns_ > 2) cells << QString();
        auto* c = new QTreeWidgetItem(cells);
        // Rows are moved between, never into, each other.
        c->setFlags(c->flags() & ~Qt::ItemIsDropEnabled);
        // The list takes ownership of the row.
        list2_->addTopLevelItem(c);
    }
}

void GroupMover::removeSelected() {
    const HeldRedraw hold(this);
    const std::vector<int> rows = list2_->selectedRows();
    // From the bottom up, since taking a row moves those below it: with rows 1 and 3 selected,
    // taking 1 first would put the other at 2. takeTopLevelItem() gives up ownership, hence the
    // delete.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) delete list2_->takeTopLevelItem(*it);
}

void GroupMover::removeAll() {
    const HeldRedraw hold(this);
    list2_->clear();
}

}  // namespace platform
