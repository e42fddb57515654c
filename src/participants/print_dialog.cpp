/*
 * Lets the user choose groups, puts them in an order and sends their participants to a report or
 * to Excel. The constructor builds the controls, works out the main heading and fills auswahl_
 * with the groups of tt_alle. Buttons, double clicks and drops between the lists all rebuild
 * gewaehlt_ through setChosen, and each then calls updatePrintButtons. The rows of gewaehlt_ are
 * themselves the record of the choice: chosen() reads them back in their present order. print and
 * exportExcel both build a new work table from them with workTable.
 */
#include "participants/print_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "graphic/graphic.h"
#include "participants/layouts/tln_allg_g_e.h"
#include "participants/layouts/tln_gruppe_g.h"
#include "participants/print_choices.h"
#include "participants/print_dialog_excel.h"
#include "participants/print_work_table.h"
#include "platform/drop_list.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace participants {

namespace {

// A list of group codes with their numbers of participants, in two columns; several rows can
// be selected and dragged onto the partner list; the chosen list also takes them up and down.
platform::DropList* groupList(QWidget* parent, const char* member, bool movable) {
    auto* list = new platform::DropList({QString(), QString()}, movable, parent);
    list->setObjectName(QString::fromLatin1(member));
    list->setHeaderHidden(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPointSize(10);
    list->setFont(mono);
    // By default a header stretches its last section; this must be off for the count column to
    // stay as narrow as its contents while the code column takes the rest.
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    return list;
}

void setRows(platform::DropList* list, const std::vector<GroupChoice>& rows) {
    // Clearing deletes the old items, so the selection is lost and item pointers from before this
    // call are no longer valid.
    list->clear();
    for (const GroupChoice& r : rows) {
        auto* item = new QTreeWidgetItem({r.code, QString::number(r.count).rightJustified(2)});
        // The raw code and the number are kept beside the displayed text, so rowOf gets the exact
        // padded code back and need not parse the aligned count.
        item->setData(0, Qt::UserRole, r.code);
        item->setData(1, Qt::UserRole, r.count);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // Rows are dropped between rows, never into one.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
        list->addTopLevelItem(item);
    }
}

GroupChoice rowOf(const QTreeWidgetItem* item) {
    return {item->data(0, Qt::UserRole).toString(), item->data(1, Qt::UserRole).toInt()};
}

std::vector<GroupChoice> rowsOf(const platform::DropList* list) {
    std::vector<GroupChoice> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out.push_back(rowOf(list->topLevelItem(i)));
    return out;
}

// The codes of the list, or of its selected rows, in list order.
QStringList codesOf(const platform::DropList* list, bool selectedOnly = false) {
    QStringList out;
    // Walks through the rows from top to bottom, as the order in which Qt reports selected items
    // is not the order on screen. Groups selected from below upwards are therefore still added in
    // list order.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (!selectedOnly || list->topLevelItem(i)->isSelected())
            out.append(rowOf(list->topLevelItem(i)).code);
    }
    return out;
}

QToolButton* toggle(QWidget* parent, const char* member) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(member));
    b->setCheckable(true);
    b->setMinimumSize(36, 36);
    b->setIconSize(QSize(32, 32));
    return b;
}

}  // namespace

// Only the session is taken from the view; its filter, order and current row have no effect on
// what is offered or printed. The session is held by reference and must outlive the dialog.
gr_e_druck::gr_e_druck(const ParticipantView& view, const QString& headline, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      session_(view.session) {
    initGraphics();
    setObjectName(QStringLiteral("gr_e_druck"));
    setWindowTitle(QString());
    setModal(true);
    // The controls must exist before loadChoices fills auswahl_ and updatePrintButtons reads
    // gewaehlt_.
    buildControls();
    try {
        ueberschrift_ = mainHeading(headline, session_);
    } catch (const store::StoreError& e) {
        // A failed read is reported but does not stop the dialog: the main heading stays empty and
        // the groups can still be chosen.
        platform::messages().tell(e.message());
    }
    loadChoices();
    updatePrintButtons();
}

gr_e_druck::~gr_e_druck() = default;

void gr_e_druck::buildControls() {
    auto* heading = new QLabel(QStringLiteral("Ausdruck der Zuordnung zur Gruppe:"), this);
    heading->setObjectName(QStringLiteral("Lbl_Ueberschrift"));
    heading->setToolTip(
        QStringLiteral("Sobald die Spielfolge einer Gruppe erstellt wurde, kann Teilnehmer einer "
                       "2. Gruppe neu zugeordnet werden."));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);

    auto* auswahlLabel = new QLabel(QStringLiteral("Auswahl"), this);
    auswahlLabel->setObjectName(QStringLiteral("Lbl_Auswahl"));
    auto* gewaehltLabel = new QLabel(QStringLiteral("Gewählt"), this);
    gewaehltLabel->setObjectName(QStringLiteral("Lbl_Gewaehlt"));

    // Only the chosen list is movable, as only its order matters for the output; the offered
    // groups stay in group-code order.
    auswahl_ = groupList(this, "List_Auswahl", false);
    gewaehlt_ = groupList(this, "List_Gewaehlt", true);
    gewaehlt_->setToolTip(
        QStringLiteral("Ausdruck Reihenfolge ändern durch Verschieben der grauen Klötze."));

    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could trigger one
    // of them; this is switched off for each of these buttons.
    QPushButton* right = platform::namedButton(this, "Cmd_Rechts", QStringLiteral(">"), {},
                                               platform::AutoDefault::Off);
    QPushButton* allRight = platform::namedButton(this, "Cmd_AlleRechts", QStringLiteral(">>"), {},
                                                  platform::AutoDefault::Off);
    QPushButton* left = platform::namedButton(this, "Cmd_Links", QStringLiteral("<"), {},
                                              platform::AutoDefault::Off);
    QPushButton* allLeft = platform::namedButton(this, "Cmd_AlleLinks", QStringLiteral("<<"), {},
                                                 platform::AutoDefault::Off);
    drucken1_ =
        platform::namedButton(this, "Cmd_Drucken1", QStringLiteral("DRUCKEN  1"),
                              QStringLiteral("mit Bericht 1: ausgewählte Gruppen ausdrucken."),
                              platform::AutoDefault::Off);
    drucken2_ =
        platform::namedButton(this, "Cmd_Drucken2", QStringLiteral("DRUCKEN  2"),
                              QStringLiteral("mit Bericht 2: ausgewählte Gruppen ausdrucken."),
                              platform::AutoDefault::Off);
    QPushButton* excel = platform::namedButton(this, "Cmd_Excel", QStringLiteral("Excel"),
                                               QStringLiteral("Übernahme der Daten nach Excel"),
                                               platform::AutoDefault::Off);
    QPushButton* beenden = platform::namedButton(this, "Cmd_Beenden", QStringLiteral("Beenden"), {},
                                                 platform::AutoDefault::Off);

    vorschau_ = toggle(this, "Check_Vorschau");
    vorschau_->setIcon(graphicIcon("preview_off.bmp"));
    vorschau_->setToolTip(QStringLiteral("Druck-Vorschau 'AUS'"));
    druckerwahl_ = toggle(this, "Check_E1");
    druckerwahl_->setText(QStringLiteral("E"));
    druckerwahl_->setToolTip(QStringLiteral("Drucker Einstellungen"));

    auto* movers = new QVBoxLayout;
    movers->addStretch();
    for (QPushButton* b : {right, allRight, left, allLeft}) movers->addWidget(b);
    movers->addStretch();

    auto* lists = new QGridLayout;
    lists->addWidget(auswahlLabel, 0, 0);
    lists->addWidget(gewaehltLabel, 0, 2);
    lists->addWidget(auswahl_, 1, 0);
    lists->addLayout(movers, 1, 1);
    lists->addWidget(gewaehlt_, 1, 2);

    auto* actions = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{drucken1_, drucken2_, excel, vorschau_, druckerwahl_}) {
        actions->addWidget(w);
    }
    actions->addStretch();
    actions->addWidget(beenden);

    auto* main = new QVBoxLayout(this);
    main->addWidget(heading);
    main->addLayout(lists);
    main->addLayout(actions);
    resize(460, 420);

    connect(right, &QPushButton::clicked, this, &gr_e_druck::add);
    connect(allRight, &QPushButton::clicked, this, &gr_e_druck::addAll);
    connect(left, &QPushButton::clicked, this, &gr_e_druck::remove);
    connect(allLeft, &QPushButton::clicked, this, &gr_e_druck::removeAll);
    connect(drucken1_, &QPushButton::clicked, this, [this] { print(1); });
    connect(drucken2_, &QPushButton::clicked, this, [this] { print(2); });
    connect(excel, &QPushButton::clicked, this, &gr_e_druck::exportExcel);
    connect(beenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(vorschau_, &QToolButton::toggled, this, &gr_e_druck::updatePreviewToggle);
    connect(druckerwahl_, &QToolButton::toggled, this, &gr_e_druck::updatePrinterToggle);
    // The clicked item passed by the signal is ignored. add and remove work on the selection,
    // which a plain double click has already set to that row.
    connect(auswahl_, &QTreeWidget::itemDoubleClicked, this, &gr_e_druck::add);
    connect(gewaehlt_, &QTreeWidget::itemDoubleClicked, this, &gr_e_druck::remove);
    connect(gewaehlt_, &platform::DropList::droppedFrom, this, [this](QWidget* source) {
        // A move within the chosen list also has a source, but not this one. It needs no work
        // here, since chosen() reads the rows in whatever order they stand.
        if (source != auswahl_) return;
        setChosen(appendMissing(chosen(), codesOf(auswahl_, true)));
        updatePrintButtons();
    });
    connect(auswahl_, &platform::DropList::droppedFrom, this, [this](QWidget* source) {
        if (source != gewaehlt_) return;
        const QStringList codes = codesOf(gewaehlt_, true);
        QStringList keep = chosen();
        // Codes are compared by value here, and setChosen then rebuilds the list from what is
        // left. Groups dropped back need no insertion into auswahl_, because add never takes them
        // out of it.
        keep.removeIf([&](const QString& c) {
            return std::any_of(codes.cbegin(), codes.cend(),
                               [&](const QString& d) { return store::exactEquals(c, d); });
        });
        setChosen(keep);
        updatePrintButtons();
    });
}

void gr_e_druck::loadChoices() {
    const QString alias = QStringLiteral("tt_alle");
    // The session's open table is preferred. The pointer is kept for the life of the dialog, so
    // that table must stay open as long.
    ttAlle_ = session_.find(alias);
    if (!ttAlle_) {
        try {
            ownTtAlle_ = store::Table::load(
                session_.folder().tablePath(QString::fromLatin1(tables::kTtAlle)));
            // ttAlle_ points into the optional member, so ownTtAlle_ must not be reset or assigned
            // again while the dialog is in use.
            ttAlle_ = &*ownTtAlle_;
        } catch (const store::StoreError& e) {
            platform::messages().tell(e.message());
            // ttAlle_ stays null and both lists stay empty; workTable tests for this.
            return;
        }
    }
    // The counts are taken once, when the dialog opens, and are not refreshed while it is shown.
    setRows(auswahl_, groupChoices(*ttAlle_));
}

QStringList gr_e_druck::chosen() const {
    return codesOf(gewaehlt_);
}

// Replaces the whole chosen list, in the order of codes. A code that is not on offer is dropped
// without a message, and the rebuilt rows are no longer selected.
void gr_e_druck::setChosen(const QStringList& codes) {
    // The counts come from the choice list, which holds every code that can be chosen.
    std::vector<GroupChoice> rows;
    // Copies of the offered rows, so the new list shares no items with auswahl_.
    const std::vector<GroupChoice> offered = rowsOf(auswahl_);
    for (const QString& code : codes) {
        for (const GroupChoice& g : offered) {
            if (store::exactEquals(g.code, code)) {
                rows.push_back(g);
                break;
            }
        }
    }
    setRows(gewaehlt_, rows);
}

void gr_e_druck::add() {
    // Groups already chosen keep their place and new ones go to the end. With B chosen and A and B
    // selected, the result is B, A.
    setChosen(appendMissing(chosen(), codesOf(auswahl_, true)));
    updatePrintButtons();
}

void gr_e_druck::addAll() {
    setChosen(appendMissing(chosen(), codesOf(auswahl_)));
    updatePrintButtons();
}

void gr_e_druck::remove() {
    const QStringList codes = chosen();
    QStringList keep;
    for (int i = 0; i < codes.size(); ++i) {
        // Index i means the same row in codes and in the list, because chosen() returns every row
        // in order. The list must therefore not change before this loop ends; setChosen comes
        // after it.
        if (!gewaehlt_->topLevelItem(i)->isSelected()) keep.append(codes[i]);
    }
    setChosen(keep);
    updatePrintButtons();
}

void gr_e_druck::removeAll() {
    setChosen({});
    updatePrintButtons();
}

// Has to follow every change in the number of chosen rows. The Excel button is not covered: it
// stays enabled, and exportExcel tells the user when nothing is chosen.
void gr_e_druck::updatePrintButtons() {
    const bool any = gewaehlt_->topLevelItemCount() > 0;
    drucken1_->setEnabled(any);
    drucken2_->setEnabled(any);
}

void gr_e_druck::updatePreviewToggle() {
    const bool down = vorschau_->isChecked();
    vorschau_->setIcon(graphicIcon(down ? "preview.bmp" : "preview_off.bmp"));
    vorschau_->setToolTip(down ? QStringLiteral("Vorschau 'EIN'")
                               : QStringLiteral("Vorschau 'AUS'"));
}

void gr_e_druck::updatePrinterToggle() {
    const bool down = druckerwahl_->isChecked();
    // The letter shows what the next click does: "A" to switch off, "E" to switch on. print reads
    // the state itself from the button.
    druckerwahl_->setText(down ? QStringLiteral("A") : QStringLiteral("E"));
    druckerwahl_->setToolTip(down ? QStringLiteral("Ausschalten Drucker-Einstellungen")
                                  : QStringLiteral("Einschalten Drucker-Einstellungen"));
}

// Built anew for each output, so it follows the present choice and order. An empty result means
// there is nothing to print: either tt_alle could not be loaded, which was reported at opening, or
// building failed, which is reported here. Callers just return and need no message of their own.
std::optional<store::Table> gr_e_druck::workTable() {
    if (!ttAlle_) return std::nullopt;
    try {
        return buildTmpReport(session_.folder(), *ttAlle_, chosen());
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message());
        return std::nullopt;
    }
}

void gr_e_druck::print(int list) {
    // The buttons are disabled without a choice; this guards the method itself, however it is
    // called.
    if (chosen().isEmpty()) return;
    // The table must live until render returns, since TableRows reads its rows from it.
    const std::optional<store::Table> work = workTable();
    if (!work) return;
    const platform::report::Layout layout =
        list == 1 ? layouts::Tln_allg_g_e() : layouts::Tln_gruppe_g();
    // Both reports get the same main heading. The second line is filled only for a single group:
    // for the stored code "A1  ", report 1 shows "(A1)" and report 2, which keeps the width, "(A1
    // )".
    const QVariantMap values{{QStringLiteral("ueschr0"), ueberschrift_},
                             {QStringLiteral("mUeberschr1"), subHeading(chosen(), list == 2)}};
    const platform::report::Document doc = platform::report::render(
        layout, platform::report::TableRows(*work, reportOrder(*work)), values);
    const bool printerDialog = druckerwahl_->isChecked();
    if (vorschau_->isChecked()) {
        platform::reportOutput().print(doc, printerDialog);
    } else {
        platform::reportOutput().preview(doc, platform::PreviewSize::Narrow, printerDialog);
    }
}

void gr_e_druck::exportExcel() {
    if (chosen().isEmpty()) {
        platform::messages().tell(QStringLiteral("keine Gruppe ausgewählt !"),
                                  QStringLiteral("ACHTUNG:"));
        return;
    }
    const std::optional<store::Table> work = workTable();
    if (!work) return;
    // printDialogExcel() yields the export function, which is then called with the same table and
    // row order that print uses, so both outputs list the participants in the same sequence.
    printDialogExcel()(*work, reportOrder(*work));
}

}  // namespace participants
