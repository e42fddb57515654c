/*
 * Builds the page on which the operator assembles the group list of one discipline, and passes its
 * buttons and lists on to the GroupEntry held in entry_. Control starts in enter(), which loads
 * entry_ from ruv_def; the editing slots and save() do nothing while entry_ is empty. An edit
 * changes entry_ first, and fillEntries() then rebuilds the visible list from it, so the widgets
 * are only a view of that state. The table itself is written in save().
 */
#include "bridge/groups_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "bridge/definitions_page.h"
#include "bridge/z_ruv_ko.h"
#include "platform/capitals_as_typed.h"
#include "platform/drop_list.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace bridge {

namespace {

QLabel* label(QWidget* parent, const QString& text, const char* name = nullptr) {
    auto* l = new QLabel(text, parent);
    if (name) l->setObjectName(QLatin1String(name));
    return l;
}

// The session looks the open table up under this name, while creating and opening it use the file
// name from tables::kRuvDef.
const QString kRuvDef = QStringLiteral("ruv_def");

}  // namespace

GroupsPage::GroupsPage(z_ruv_ko& window) : QWidget(nullptr), window_(window) {
    setObjectName(QStringLiteral("Page5"));
    auto* root = new QVBoxLayout(this);
    head_ = label(this, {}, "Lbl_Disz_Head");
    QFont big = head_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    head_->setFont(big);
    root->addWidget(head_);
    root->addWidget(label(this,
                          QStringLiteral("Eingabe der Gruppen und die Anzahl der "
                                         "Qualifizierten."),
                          "Label3"));
    auto* body = new QHBoxLayout;

    auto* left = new QVBoxLayout;
    auto* typed = new QGridLayout;
    typed->addWidget(label(this, QStringLiteral("Gruppe:"), "Label1"), 0, 0);
    input_ = new QLineEdit(this);
    input_->setObjectName(QStringLiteral("Inp_gruppe"));
    // Also cuts text set from code, so a code longer than four characters would not fit when a
    // clicked row is copied here.
    input_->setMaxLength(4);
    input_->setMaximumWidth(80);
    input_->setToolTip(
        QStringLiteral("Eingabe der Guppen für diese KO-Disziplin. ( hier nur "
                       "benötigt wenn die Gruppen noch nicht erstellt wurden.)"));
    platform::typeInCapitals(input_);
    typed->addWidget(input_, 0, 1);
    typed->addWidget(label(this, QStringLiteral("Q-Anz."), "Label2"), 1, 0);
    quota_ = new QSpinBox(this);
    quota_->setObjectName(QStringLiteral("Anz_Quali"));
    // Negative quotas can be entered too. A value in this range takes at most two characters
    // ("-9"), which is the width fillEntries() pads to.
    quota_->setRange(-9, 9);
    quota_->setValue(2);
    quota_->setToolTip(
        QStringLiteral("Eingabe wieviel sich in dieser Gruppe qualifizieren können."));
    typed->addWidget(quota_, 1, 1);
    auto* add = platform::namedButton(this, "Command1", QStringLiteral("&Hinzufügen / Ändern"), {},
                                      platform::AutoDefault::Off);
    connect(add, &QPushButton::clicked, this, &GroupsPage::addTyped);
    typed->addWidget(add, 2, 0, 1, 2);
    auto* remove =
        platform::namedButton(this, "Command2", QStringLiteral("markierte Gruppe  l&öschen"), {},
                              platform::AutoDefault::Off);
    connect(remove, &QPushButton::clicked, this, &GroupsPage::removeMarked);
    typed->addWidget(remove, 3, 0, 1, 2);
    left->addLayout(typed);
    for (const auto& [name, text] :
         {std::pair{"Label4",
                    "Ändern der Gruppenposition durch das Verschieben der grauen "
                    "Klötze. "},
          std::pair{"Label5",
                    "Spielstärkste Gruppe an Position 1, schwächste an letzte "
                    "Position."},
          std::pair{"Label6", "(Wichtig wegen dem autom. Setzen fürs KO)"}}) {
        auto* l = label(this, QString::fromUtf8(text), name);
        l->setWordWrap(true);
        left->addWidget(l);
    }
    left->addStretch();
    body->addLayout(left, 1);

    auto* middle = new QVBoxLayout;
    groups_ =
        new platform::DropList({QStringLiteral("Gruppe"), QStringLiteral("Q-Anz.")}, true, this);
    groups_->setObjectName(QStringLiteral("Lst_Gruppen"));
    groups_->fitColumns({4, 3}, true);
    connect(groups_, &platform::DropList::reordered, this, &GroupsPage::takeOrder);
    // A click copies the row into the input fields, ready to be altered and sent back through
    // addTyped(). The row carries its index into entry_->items(), and the range check keeps a
    // number that no longer fits the list from reading past its end.
    connect(groups_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int at = item->data(0, Qt::UserRole).toInt();
        if (!entry_ || at < 0 || at >= static_cast<int>(entry_->items().size())) return;
        input_->setText(entry_->items()[at].code.trimmed());
        quota_->setValue(entry_->items()[at].quota);
    });
    middle->addWidget(groups_, 1);
    auto* countRow = new QHBoxLayout;
    count_ = label(this, {}, "Lbl_Anz");
    countRow->addWidget(count_);
    countRow->addWidget(label(this, QStringLiteral("Gruppen"), "Label7"));
    countRow->addStretch();
    middle->addLayout(countRow);
    body->addLayout(middle, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(label(this, QStringLiteral("Gruppen auswählen."), "Label8"));
    auto* cont = new QFrame(this);
    cont->setObjectName(QStringLiteral("Cont_List1"));
    auto* contCol = new QVBoxLayout(cont);
    choices_ =
        new platform::DropList({QStringLiteral("Gruppe"), QStringLiteral("Sitze")}, false, cont);
    choices_->setObjectName(QStringLiteral("List1"));
    // Several rows can be marked at once; addMarked() takes them all in one go.
    choices_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    choices_->setToolTip(QStringLiteral("DblClick zum übernehmen."));
    choices_->fitColumns({4, 3}, true);
    // The clicked item is not passed on: addMarked() reads the selection, so a double click does
    // the same as the ">" button.
    connect(choices_, &QTreeWidget::itemDoubleClicked, this, &GroupsPage::addMarked);
    contCol->addWidget(choices_, 1);
    auto* addMarkedButton = platform::namedButton(cont, "cmdAdd", QStringLiteral(">"),
                                                  QStringLiteral("Markierte Gruppen übernehmen."),
                                                  platform::AutoDefault::Off);
    connect(addMarkedButton, &QPushButton::clicked, this, &GroupsPage::addMarked);
    contCol->addWidget(addMarkedButton);
    all_ = new QCheckBox(QStringLiteral("alle  zur Auswahl"), cont);
    all_->setObjectName(QStringLiteral("Check1"));
    all_->setToolTip(
        QStringLiteral("normal nur die Gruppen sichtbar, die bis jetzt noch keiner "
                       "KO-Disziplin zugeteilt wurden."));
    // The slot drops the signal's bool and asks the box itself, which lets enter() call the same
    // function without an argument.
    connect(all_, &QCheckBox::toggled, this, &GroupsPage::fillChoices);
    contCol->addWidget(all_);
    right->addWidget(cont, 1);
    body->addLayout(right, 1);
    root->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* saveButton =
        platform::namedButton(this, "Cmd_Speichern", QStringLiteral("&Speichern und  Beenden"), {},
                              platform::AutoDefault::Off);
    connect(saveButton, &QPushButton::clicked, this, &GroupsPage::save);
    auto* cancelButton = platform::namedButton(this, "Cmd_Abbr3", QStringLiteral("&Abbrechen"), {},
                                               platform::AutoDefault::Off);
    connect(cancelButton, &QPushButton::clicked, this, &GroupsPage::cancel);
    bottom->addWidget(saveButton);
    bottom->addWidget(cancelButton);
    root->addLayout(bottom);
}

// Prepares the page for the chosen discipline. showPage() comes last, so an early return, with no
// discipline chosen or with a store error, leaves the page that was showing in place.
void GroupsPage::enter() {
    if (window_.disz_gewaehlt.isEmpty()) {
        platform::messages().tell(QStringLiteral("Keine Disziplin ausgewählt !!"));
        return;
    }
    head_->setText(window_.disz_bemerkung);
    try {
        const QString file = QString::fromLatin1(tables::kRuvDef);
        // A work folder without the table gets a new one first, so that the lookup below has
        // something to open.
        if (!window_.work().tableExists(file)) {
            window_.session().create(file, shortRuvDefLayout());
        }
        // Asked after the creation step, so it works whether or not create() leaves the table
        // open. A table already open in the session is reused instead of being opened a second
        // time.
        store::Table& ruvDef = window_.session().isOpen(kRuvDef) ? window_.session().get(kRuvDef)
                                                                 : window_.session().open(file);
        // Replaces the entry of an earlier visit, and with it the edits that were not saved then.
        entry_.emplace(window_.disz_gewaehlt, window_.disz_bemerkung);
        entry_->load(ruvDef);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
        return;
    }
    // Unticking a ticked box already runs fillChoices() through toggled. A box that is clear sends
    // no signal, so the explicit call below is still needed. Both need the table opened above.
    all_->setChecked(false);
    input_->clear();
    quota_->setValue(2);
    fillEntries();
    fillChoices();
    window_.showPage(this);
}

// Rebuilds the list from entry_ and renumbers its rows from 0. Every slot that changes entry_ ends
// here, because the row numbers must match the positions in items() before the next click, removal
// or drag.
void GroupsPage::fillEntries() {
    groups_->clear();
    if (!entry_) return;
    int i = 0;
    for (const EntryItem& item : entry_->items()) {
        // Constructing the item with the list as parent appends it and makes the list its owner,
        // so clear() deletes it. A quota of 2 is shown as " 2", in line with "-2".
        auto* row = new QTreeWidgetItem(
            groups_, {item.code, QString::number(item.quota).rightJustified(2, u' ')});
        // The number moves with the row when it is dragged, and this is how takeOrder() learns
        // where a row came from.
        row->setData(0, Qt::UserRole, i++);
    }
    count_->setText(QString::number(entry_->items().size()).rightJustified(3, u' '));
}

// Fills the list of groups on offer. The table is read straight from the work folder into a local
// copy on each call, outside the session; if it does not exist, the list stays empty without a
// message. choiceList() is given the session's ruv_def and not entry_, so groups added here but
// not yet saved are not passed to it.
void GroupsPage::fillChoices() {
    choices_->clear();
    try {
        const QString file = QString::fromLatin1(tables::kTtAusw);
        if (!window_.work().tableExists(file)) return;
        const store::Table ttAusw = store::Table::load(window_.work().tablePath(file));
        for (const ChoiceGroup& g : choiceList(ttAusw, window_.session().find(kRuvDef),
                                               window_.disz_gewaehlt, all_->isChecked())) {
            new QTreeWidgetItem(choices_,
                                {g.code, QString::number(g.seats).rightJustified(2, u' ')});
        }
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
    }
}

// Collects the marked codes from top to bottom, not in the order they were clicked, and hands them
// over with the one quota now in the box. With A and C marked and a quota of 2, entry_ receives
// {A, C} and 2.
void GroupsPage::addMarked() {
    if (!entry_) return;
    std::vector<QString> codes;
    for (int r = 0; r < choices_->topLevelItemCount(); ++r) {
        if (choices_->topLevelItem(r)->isSelected())
            codes.push_back(choices_->topLevelItem(r)->text(0));
    }
    entry_->addMarked(codes, quota_->value());
    fillEntries();
}

void GroupsPage::addTyped() {
    if (!entry_) return;
    QString shown;
    const platform::Outcome out = entry_->addTyped(input_->text(), quota_->value(), &shown);
    // An empty string means entry_ handed no text back, and the field then keeps what was typed.
    if (!shown.isEmpty()) input_->setText(shown);
    platform::show(out);
    fillEntries();
}

// Removes the first selected row only. The loop must stop there, since after the removal the
// numbers in the remaining rows may no longer match entry_->items() until fillEntries() renumbers
// them.
void GroupsPage::removeMarked() {
    if (!entry_) return;
    for (int r = 0; r < groups_->topLevelItemCount(); ++r) {
        if (groups_->topLevelItem(r)->isSelected()) {
            entry_->remove(groups_->topLevelItem(r)->data(0, Qt::UserRole).toInt());
            break;
        }
    }
    fillEntries();
}

// Turns the dragged rows into a list of old positions in their new order. If the third of three
// groups is dragged to the top, the rows carry 2, 0, 1, and that is what reorder() gets; the
// refill then numbers them 0, 1, 2 again.
void GroupsPage::takeOrder() {
    if (!entry_) return;
    std::vector<int> order;
    for (int r = 0; r < groups_->topLevelItemCount(); ++r) {
        order.push_back(groups_->topLevelItem(r)->data(0, Qt::UserRole).toInt());
    }
    entry_->reorder(order);
    fillEntries();
}

// Transfers the entry into the session's table and then saves that table. It relies on enter()
// having opened ruv_def. After a store error the page stays up with entry_ intact, so the operator
// can try again or cancel.
void GroupsPage::save() {
    if (!entry_) return;
    try {
        store::Table& ruvDef = window_.session().get(kRuvDef);
        entry_->save(ruvDef);
        ruvDef.save();
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
        return;
    }
    window_.definitionsPage()->afterSaving();
}

// Leaves entry_ filled; it is replaced when enter() next loads a discipline.
void GroupsPage::cancel() {
    window_.definitionsPage()->comeBack();
}

}  // namespace bridge
