/*
 * Runs the modal dialog in which the operator picks a participant for the bracket slot he clicked.
 * Opening it or switching the age filter reads the tables and builds the list anew, while choosing
 * a sort only reorders the rows already read. Each list item carries its cursor row, which leads a
 * double-click back to the candidate, on to a placement plan and then to the placement. A
 * double-click on a candidate ends the dialog: accepted when the player was placed, otherwise
 * rejected.
 */
#include "knockout/common/player_picker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "knockout/common/player_placement.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/screen_registry.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout {

namespace {

// One sort button. Its position in kOptions plus one is the option number that sortCandidates
// expects, so the order of the entries must not change on its own. A null tip means no tooltip.
struct SortOption {
    const char* caption;
    const char* tip;
};
// Tooltips as the operators know them.
constexpr SortOption kOptions[] = {
    {"Name", "nach Namen soetieren"},
    {"Verein", "nach Verein sortieren"},
    {"AK", "nach Alterklasse sortieren"},
    {"TTR", "nach TTR sortieren"},
    {"unsort.", nullptr},
    {"Geb.J.", nullptr},
};

// The columns the list shows.
constexpr const char* kShown[] = {"Name", "Verein", "Ak", "TTR", "Geb_Jahr"};

void tellStoreError(const store::StoreError& e) {
    platform::messages().tell(e.message(), {}, platform::Icon::Stop);
}

}  // namespace

Hpt_Tro_E_setzen::Hpt_Tro_E_setzen(PlayerPickerHost& host)
    : QDialog(host.hostWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint),
      host_(host),
      traits_(callerTraits(host.pickerCaller())) {
    setObjectName(QStringLiteral("FORM_SPIELERWAHL"));
    setWindowTitle(QStringLiteral("gemeldete Spieler"));
    setModal(true);
    platform::screens().add(this);
    host_.hideHelpPanels();
    // Has to come first: the heading, the filter state and buildList below all use controls made
    // here.
    buildControls();
    // A slot that yields no numbers leaves the heading empty.
    if (const auto n = slotNumbers(traits_, host_.clickedSlot(), host_.view()))
        heading_->setText(pickerHeading(traits_, host_.clickedSlot(), *n));
    // The Top lists are never filtered by age class.
    check1_->setChecked(traits_.mainConsolation);
    check1_->setVisible(traits_.mainConsolation);
    // Connected only after the box has its first state; otherwise setChecked would already build
    // the list, and show its messages, before the call below does so again.
    connect(check1_, &QCheckBox::toggled, this, [this] { buildList(); });
    buildList();
}

void Hpt_Tro_E_setzen::buildControls() {
    auto* column = new QVBoxLayout(this);
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Lbl_Ueberschrift"));
    QFont bold = heading_->font();
    bold.setBold(true);
    heading_->setFont(bold);
    column->addWidget(heading_);

    list1_ = new QTreeWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setToolTip(QStringLiteral("DblClick auf ausgewählten Teilnehmer !"));
    list1_->setColumnCount(static_cast<int>(std::size(kShown)));
    list1_->setHeaderHidden(true);
    list1_->setRootIsDecorated(false);
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    list1_->setMinimumSize(560, 360);
    list1_->header()->setStretchLastSection(false);
    for (int c : {0, 1}) list1_->header()->setSectionResizeMode(c, QHeaderView::Stretch);
    for (int c : {2, 3, 4})
        list1_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    connect(list1_, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { placeCandidate(item); });
    column->addWidget(list1_, 1);

    check1_ = new QCheckBox(QStringLiteral("Filter :  'Altersklasse'   Ein/Aus"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    column->addWidget(check1_);

    auto* bottom = new QHBoxLayout;
    options_ = new QGroupBox(this);
    options_->setObjectName(QStringLiteral("Optiongroup1"));
    auto* optionRow = new QHBoxLayout(options_);
    sorts_ = new QButtonGroup(this);
    for (int i = 0; i < static_cast<int>(std::size(kOptions)); ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(kOptions[i].caption), options_);
        b->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        if (kOptions[i].tip) b->setToolTip(QString::fromUtf8(kOptions[i].tip));
        // The button's id is the option number, 1 to 6, so chooseSort can pass it on as it is.
        sorts_->addButton(b, i + 1);
        optionRow->addWidget(b);
    }
    sorts_->button(1)->setChecked(true);
    // idClicked fires only when the operator clicks, not on setChecked, so the button that
    // buildList checks does not write the remembered sort again.
    connect(sorts_, &QButtonGroup::idClicked, this, [this](int option) { chooseSort(option); });
    bottom->addWidget(options_, 1);
    auto* cancel = platform::namedButton(this, "Cmd_Abbrechen", QStringLiteral("Abbrechen"), {},
                                         platform::AutoDefault::Off);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(cancel);
    column->addLayout(bottom);
}

void Hpt_Tro_E_setzen::buildList() {
    const store::WorkFolder folder = host_.tables().folder();
    // Lives only for this call: buildCandidates copies what it needs into the cursor of list_.
    std::optional<store::Table> ttAlle;
    const store::Table* bracket = nullptr;
    try {
        // Read and let go again: the participant screens rebuild its index tags meanwhile.
        if (const QString path = folder.find(QString::fromLatin1(tables::kTtAlle)); !path.isEmpty())
            ttAlle = store::Table::load(path);
        // Comes after the load, so when tt_alle cannot be read the bracket stays null too; the
        // error is told and the list is then built without participants.
        bracket = openBracket(host_);
    } catch (const store::StoreError& e) {
        tellStoreError(e);
    }
    list_ = buildCandidates(traits_, host_.view(), host_.Ueberschrift(), check1_->isChecked(),
                            ttAlle ? &*ttAlle : nullptr, bracket);
    // When the filter leaves a single age class, sorting by it would change nothing.
    sorts_->button(kSortAk)->setEnabled(list_.akSortEnabled);
    platform::show(list_.messages);
    // A rebuild starts from the default order, so the operator's earlier choice is put on again.
    // The host keeps it, which lets it outlast this dialog.
    if (const auto again = sortToReapply(host_.sortTeilnSetzen())) {
        sortCandidates(list_, *again);
        sorts_->button(*again)->setChecked(true);
    }
    showList();
}

void Hpt_Tro_E_setzen::showList() {
    // Also deletes the old items, so no item pointer may be kept across a call.
    list1_->clear();
    for (int row : list_.shown) {
        auto* item = new QTreeWidgetItem(list1_);
        for (int c = 0; c < static_cast<int>(std::size(kShown)); ++c)
            item->setText(c, list_.cursor.trimmed(row, kShown[c]).trimmed());
        // Stores the row in the cursor, not the place in the list: after a sort the first item may
        // carry row 17. placeCandidate depends on this.
        item->setData(0, Qt::UserRole, row);
    }
}

void Hpt_Tro_E_setzen::chooseSort(int option) {
    sortCandidates(list_, option);
    showList();
    // Remembered with the host for the next rebuild or opening; option 5 is stored as "0" and so
    // is not applied again.
    host_.setSortTeilnSetzen(rememberedSort(option));
    list1_->setFocus();
}

void Hpt_Tro_E_setzen::placeCandidate(QTreeWidgetItem* item) {
    if (!item) return;
    const Candidate c = candidateAt(list_.cursor, item->data(0, Qt::UserRole).toInt());
    // The plan is made before anything is placed. If a table fails while planning, the error is
    // told and the dialog closes.
    PlacementPlan plan;
    try {
        plan = planPlacement(host_, c);
    } catch (const store::StoreError& e) {
        tellStoreError(e);
        reject();
        return;
    }
    using Step = PlacementPlan::Step;
    // Each case that breaks ends in the reject below; only a successful placement returns earlier
    // with accept.
    switch (plan.step) {
        case Step::Close:
            break;
        case Step::Show:
            platform::messages().present(plan.message);
            break;
        case Step::Ask:
            // Any answer but yes closes the dialog without placing; yes falls through to the same
            // placement as a plan that needs no question.
            if (platform::messages().present(plan.message) != platform::Answer::Yes) break;
            [[fallthrough]];
        case Step::Place:
            // The messages of the placement are shown first, and the result decides: only on
            // success does the host redraw its field and the dialog count as accepted.
            if (platform::show(place(host_, plan, c))) {
                host_.feld_anzeigen();
                accept();
                return;
            }
            break;
    }
    reject();
}

void openPlayerPicker(PlayerPickerHost& host) {
    // Lives on the stack and holds the host by reference; exec returns only when the dialog has
    // closed, so the host must exist until then.
    Hpt_Tro_E_setzen picker(host);
    picker.exec();
}

}  // namespace knockout
