/*
 * Lets the operator assign preliminary groups to the main and consolation draw and set how many
 * players each sends. The opening reads the selection and the stored assignment, handlers then
 * change work_, and fillLists redraws both lists and the counts from it, so work_ holds the state
 * and the widgets show it. List rows are matched to data by index, which is why a change to the
 * lists is followed by a redraw. The table is not touched until save, and done closes what was
 * opened here in the caller's session.
 */
#include "knockout/common/group_assignment_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "knockout/common/group_name_check.h"
#include "knockout/common/list_font.h"
#include "platform/capitals_as_typed.h"
#include "platform/drop_list.h"
#include "platform/messages.h"
#include "platform/named_button.h"
#include "platform/outcome.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"
#include "platform/text_rows.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout {

namespace {

const QString kRuvDef = QStringLiteral("ruv_def");
const QString kTtAusw = QStringLiteral("tt_ausw");

QLabel* text(const QString& caption, QWidget* parent) {
    auto* l = new QLabel(caption, parent);
    l->setWordWrap(true);
    return l;
}

QString quotaText(int quota) {
    return QString::number(quota).rightJustified(2, u' ');
}

platform::DropList* groupList(QWidget* parent, const char* member) {
    auto* list = new platform::DropList({QString(), QString(), QString()}, true, parent);
    list->setObjectName(QString::fromLatin1(member));
    list->setToolTip(QStringLiteral("DblClick zum entfernen."));
    list->setHeaderHidden(true);
    list->setColumnHidden(2, true);
    list->setFont(listFont());
    platform::fitRowsToFont(list);
    list->fitColumns({5, 3}, true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setMinimumSize(list->sizeHint().width(), 260);
    return list;
}

void fill(platform::DropList* list, const std::vector<AssignedGroup>& rows) {
    list->clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* item = new QTreeWidgetItem(
            {rows[i].group, quotaText(rows[i].quota), QString::number(rows[i].players)});
        // The index ties the item to its row in the vector and moves with it when dragged;
        // inListOrder reads it back.
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        // Rows move by dragging within the list only; nothing is dropped onto a row.
        item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
        list->addTopLevelItem(item);
    }
}

// The rows in the order the list shows them now.
std::vector<AssignedGroup> inListOrder(const platform::DropList* list,
                                       const std::vector<AssignedGroup>& rows) {
    // After rows A, B, C are dragged into the order C, A, B, the stored indexes read 2, 0, 1 and
    // the result is C, A, B. An index outside the vector is passed over.
    std::vector<AssignedGroup> out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const int at = list->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        if (at >= 0 && at < static_cast<int>(rows.size()))
            out.push_back(rows[static_cast<std::size_t>(at)]);
    }
    return out;
}

}  // namespace

// A number without a code is reported and gives nullptr, so the caller has to check the result.
// Otherwise the dialog is shown without waiting for it to end, and it deletes itself on closing,
// so the pointer must not be used after that.
Hpt_Tro_Gru_Def* Hpt_Tro_Gru_Def::openFor(DrawKind kind, int number, const QString& name,
                                          store::Session& session, QWidget* parent) {
    const auto code = disciplineCode(kind, number);
    if (!code) {
        platform::messages().tell(numberBeyondCodeText(kind, number), QStringLiteral("FEHLER:"),
                                  platform::Icon::Stop);
        return nullptr;
    }
    auto* dialog = new Hpt_Tro_Gru_Def(kind, *code, name, session, parent);
    dialog->show();
    return dialog;
}

Hpt_Tro_Gru_Def* Hpt_Tro_Gru_Def::openFor(DrawKind kind, DisciplineHost& host, QWidget* parent) {
    return openFor(kind, host.Aktiv_D_0(), host.Ueberschrift().trimmed(), host.session(), parent);
}

// The caller's session must outlive the dialog, because done still closes tables in it.
Hpt_Tro_Gru_Def::Hpt_Tro_Gru_Def(DrawKind kind, const QString& code, const QString& name,
                                 store::Session& session, QWidget* parent)
    : QDialog(parent), kind_(kind), session_(session), work_(kind, code) {
    setObjectName(QLatin1String(kFormGruppendef));
    setWindowTitle(QStringLiteral("Vorrunden Gruppen zuordnen"));
    setModal(true);
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls(name);
    platform::screens().add(this);
    platform::flags().Ergebnis_Eingabe_aktiv = true;
    opening();
}

void Hpt_Tro_Gru_Def::buildControls(const QString& name) {
    lblDisziplin_ = new QLabel(this);
    lblDisziplin_->setObjectName(QStringLiteral("Lbl_Disziplin"));
    QFont big = lblDisziplin_->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    lblDisziplin_->setFont(big);
    lblDisziplin_->setText(
        name.isEmpty() && kind_ == DrawKind::Ko16 ? QStringLiteral("KO-Haupt / KO-Trost") : name);

    auto* cont = new QFrame(this);
    cont->setObjectName(QStringLiteral("Cont_List1"));
    list1_ = new QTreeWidget(cont);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setToolTip(QStringLiteral("Dbl-Click zum übernehmen"));
    list1_->setColumnCount(3);
    list1_->setHeaderHidden(true);
    list1_->setRootIsDecorated(false);
    list1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list1_->setFont(listFont());
    platform::fitRowsToFont(list1_);
    list1_->setMinimumSize(150, 260);
    connect(list1_, &QTreeWidget::itemDoubleClicked, this, &Hpt_Tro_Gru_Def::cmdAdd);
    auto* contLayout = new QVBoxLayout(cont);
    contLayout->setContentsMargins(0, 0, 0, 0);
    contLayout->addWidget(list1_);

    using platform::AutoDefault;
    // Auto-default is off for each button here, as Enter in the group field would otherwise press
    // one of them in a QDialog.
    auto* add = platform::namedButton(this, "cmdAdd", QStringLiteral(">"), {}, AutoDefault::Off);
    connect(add, &QPushButton::clicked, this, &Hpt_Tro_Gru_Def::cmdAdd);
    inpGruppe_ = new QLineEdit(this);
    inpGruppe_->setObjectName(QStringLiteral("Inp_gruppe"));
    inpGruppe_->setMaxLength(4);
    inpGruppe_->setMaximumWidth(80);
    platform::typeInCapitals(inpGruppe_);
    anzQuali_ = new QSpinBox(this);
    anzQuali_->setObjectName(QStringLiteral("Anz_Quali"));
    // The value k goes into the main list as it is; addMarked and addTyped derive the consolation
    // quota -(k + 1) from it, so the preset 2 gives -3 there.
    anzQuali_->setRange(-9, 9);
    anzQuali_->setValue(2);
    auto* change = platform::namedButton(
        this, "Cmd_Aendern", QStringLiteral("&Hinzufügen / Ändern"), {}, AutoDefault::Off);
    connect(change, &QPushButton::clicked, this, &Hpt_Tro_Gru_Def::Cmd_Aendern);

    gruppen_ = groupList(this, "Lst_Gruppen");
    trost_ = groupList(this, "Lst_Trost");
    // Both lists exist before the filter is installed, because eventFilter compares against both
    // pointers. It sits on the viewport, where an item view receives its mouse presses.
    for (platform::DropList* list : {gruppen_, trost_}) {
        list->viewport()->installEventFilter(this);
        connect(list, &platform::DropList::reordered, this, &Hpt_Tro_Gru_Def::listsReordered);
    }
    connect(gruppen_, &QTreeWidget::itemSelectionChanged, this, &Hpt_Tro_Gru_Def::hauptMarked);
    connect(gruppen_, &QTreeWidget::itemDoubleClicked, this, &Hpt_Tro_Gru_Def::Cmd_entfernen);
    connect(trost_, &QTreeWidget::itemDoubleClicked, this, &Hpt_Tro_Gru_Def::Cmd2_entfernen);

    const QString removeCaption = QStringLiteral("markierte Gruppe  l&öschen");
    entfernen_ = platform::namedButton(this, "Cmd_entfernen", removeCaption, {}, AutoDefault::Off);
    entfernen2_ =
        platform::namedButton(this, "Cmd2_entfernen", removeCaption, {}, AutoDefault::Off);
    // One remove button shows at a time, at first the one for the main list; clickedIn swaps them
    // to suit the list clicked.
    entfernen2_->hide();
    connect(entfernen_, &QPushButton::clicked, this, &Hpt_Tro_Gru_Def::Cmd_entfernen);
    connect(entfernen2_, &QPushButton::clicked, this, &Hpt_Tro_Gru_Def::Cmd2_entfernen);

    restTln_ = new QCheckBox(QStringLiteral("alle restlichen Tln."), this);
    restTln_->setObjectName(QStringLiteral("Check_Rest_Tln"));
    // The signal also fires when fillLists sets the box from work_; filling_ keeps that from being
    // taken as operator input.
    connect(restTln_, &QCheckBox::toggled, this, [this](bool all) {
        if (filling_) return;
        work_.setRestTln(all);
        teiln_zaehlen();
    });
    lblAnz_ = new QLabel(this);
    lblAnz_->setObjectName(QStringLiteral("Lbl_Anz"));
    lblAnz2_ = new QLabel(this);
    lblAnz2_->setObjectName(QStringLiteral("Lbl_Anz2"));
    for (QLabel* l : {lblAnz_, lblAnz2_}) l->setFont(listFont());

    auto* save = platform::namedButton(this, "Cmd_Speichern", QStringLiteral("&Speichern"), {},
                                       AutoDefault::Off);
    connect(save, &QPushButton::clicked, this, &Hpt_Tro_Gru_Def::Cmd_Speichern);
    auto* end =
        platform::namedButton(this, "Cmd_Abbr3", QStringLiteral("&Beenden"), {}, AutoDefault::Off);
    connect(end, &QPushButton::clicked, this, &Hpt_Tro_Gru_Def::Cmd_Abbr3);
    auto* info =
        platform::namedButton(this, "Cmd_Info_Ausw", QStringLiteral("Info"), {}, AutoDefault::Off);
    connect(info, &QPushButton::clicked, this, &Hpt_Tro_Gru_Def::Cmd_Info_Ausw);

    auto* selection = new QVBoxLayout;
    selection->addWidget(text(QStringLiteral("Gruppen auswählen."), this));
    selection->addWidget(cont, 1);
    selection->addWidget(info);

    auto* entry = new QGridLayout;
    entry->addWidget(add, 0, 0, 1, 2);
    entry->addWidget(new QLabel(QStringLiteral("Gruppe:"), this), 1, 0);
    entry->addWidget(inpGruppe_, 1, 1);
    entry->addWidget(new QLabel(QStringLiteral("Q-Anz."), this), 2, 0);
    entry->addWidget(anzQuali_, 2, 1);
    entry->addWidget(change, 3, 0, 1, 2);
    entry->setRowStretch(4, 1);

    auto* main = new QVBoxLayout;
    main->addWidget(text(QStringLiteral("Hauptrunde"), this));
    main->addWidget(gruppen_, 1);
    main->addWidget(lblAnz_);

    auto* consolation = new QVBoxLayout;
    consolation->addWidget(text(QStringLiteral("Trostrunde"), this));
    consolation->addWidget(trost_, 1);
    consolation->addWidget(lblAnz2_);

    auto* consolationSide = new QVBoxLayout;
    consolationSide->addWidget(restTln_);
    consolationSide->addWidget(text(
        QStringLiteral("Hauptrunde abhängig. (z.B: -3 = ab  3.Platz) (selbe Q-Anz oder Restl)"),
        this));
    consolationSide->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(selection);
    columns->addLayout(entry);
    columns->addLayout(main);
    columns->addLayout(consolation);
    columns->addLayout(consolationSide);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(entfernen_);
    buttons->addWidget(entfernen2_);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(end);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDisziplin_);
    layout->addWidget(
        text(QStringLiteral("Eingabe der Gruppen und die Anzahl der Qualifizierten."), this));
    layout->addWidget(
        text(QStringLiteral("Ändern der Gruppenposition durch das Verschieben der grauen Klötze. "),
             this));
    layout->addWidget(
        text(QStringLiteral("Spielstärkste Gruppe an Position 1, schwächste an letzte Position."),
             this));
    layout->addWidget(text(QStringLiteral("(Wichtig wegen dem autom. Setzen fürs KO)"), this));
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

// Gives the session's table if it is open already, else opens it and notes the name so that done
// closes it again; tables the caller had open are left alone. A missing table gives nullptr, which
// callers must check.
store::Table* Hpt_Tro_Gru_Def::table(const QString& name) {
    if (store::Table* open = session_.find(name)) return open;
    if (!session_.folder().tableExists(name)) return nullptr;
    opened_.push_back(name);
    return &session_.open(name);
}

// The selection has to be read first, since gruppe_laden takes the group sizes from its rows. Each
// step has its own try block, so a StoreError in the one is told and the other still runs. Without
// a selection the sizes are 0, and so are the counts.
void Hpt_Tro_Gru_Def::opening() {
    try {
        if (const store::Table* groups = table(kTtAusw))
            selection_ = genaue_teiln_anz(session_.folder(), *groups);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message());
    }
    platform::show(selection_.missing);
    fillSelection();
    try {
        if (const store::Table* ruv = table(kRuvDef)) work_.gruppe_laden(*ruv, selection_.rows);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message());
    }
    fillLists();
}

// Items stand in the order of selection_.rows, and cmdAdd uses the item position as the index into
// it, so sorting or leaving out rows here would add the wrong groups.
void Hpt_Tro_Gru_Def::fillSelection() {
    list1_->clear();
    for (const SelectionRow& row : selection_.rows)
        list1_->addTopLevelItem(new QTreeWidgetItem({row.group, column2(row), column3(row)}));
    for (int c = 0; c < 3; ++c) list1_->resizeColumnToContents(c);
}

// Clearing and refilling the widgets can send the same signals as operator input. filling_ holds
// back the handlers for the check box and the main list's marks until the widgets match work_
// again. Marks in both lists are lost, as the items are made anew.
void Hpt_Tro_Gru_Def::fillLists() {
    filling_ = true;
    fill(gruppen_, work_.haupt());
    fill(trost_, work_.trost());
    restTln_->setChecked(work_.restTln());
    filling_ = false;
    teiln_zaehlen();
}

// The consolation count depends on the check box: a group of 6 with quota -3 counts 4 players when
// it is ticked and 2 when it is not.
void Hpt_Tro_Gru_Def::teiln_zaehlen() {
    lblAnz_->setText(QString::number(work_.hauptCount()).rightJustified(3, u' '));
    lblAnz2_->setText(QString::number(work_.trostCount()).rightJustified(3, u' '));
}

void Hpt_Tro_Gru_Def::cmdAdd() {
    std::vector<SelectionRow> marked;
    for (int i = 0; i < list1_->topLevelItemCount(); ++i) {
        if (list1_->topLevelItem(i)->isSelected() && i < static_cast<int>(selection_.rows.size()))
            marked.push_back(selection_.rows[static_cast<std::size_t>(i)]);
    }
    const platform::Outcome added = work_.addMarked(marked, anzQuali_->value());
    platform::show(added.messages);
    fillLists();
}

// The name goes through checkTypedGroup first: a refusal ends here with its message, an empty name
// ends silently, and a name with replaced blanks is put back in the field, so the operator sees
// what is stored.
void Hpt_Tro_Gru_Def::Cmd_Aendern() {
    if (inpGruppe_->text().isEmpty()) return;
    const TypedGroup typed = checkTypedGroup(inpGruppe_->text());
    if (typed.refusal) {
        platform::messages().tell(*typed.refusal);
        return;
    }
    if (typed.name.isEmpty()) return;
    if (typed.blanksReplaced) {
        inpGruppe_->setText(typed.name);
        platform::messages().tell(kBlanksReplaced);
    }
    work_.addTyped(typed.name, anzQuali_->value());
    fillLists();
}

void Hpt_Tro_Gru_Def::Cmd_entfernen() {
    const std::vector<int> rows = gruppen_->selectedRows();
    if (rows.empty()) return;
    // The row position serves as the index into work_.haupt(), which holds because fillLists
    // rebuilds the list after a change.
    work_.removeHaupt(rows.front());
    fillLists();
}

void Hpt_Tro_Gru_Def::Cmd2_entfernen() {
    const std::vector<int> rows = trost_->selectedRows();
    if (rows.empty()) return;
    work_.removeTrost(rows.front());
    fillLists();
}

// This handler serves both lists, so both are read; an untouched one comes back in its old order.
// The redraw renumbers the stored indexes, otherwise a second drag would be resolved against the
// old order.
void Hpt_Tro_Gru_Def::listsReordered() {
    work_.reorder(inListOrder(gruppen_, work_.haupt()), inListOrder(trost_, work_.trost()));
    fillLists();
}

// Puts the marked group's name and quota into the entry fields, so Cmd_Aendern can change it.
// While filling_ is set the list and work_ may not match, so the index could not be relied on.
void Hpt_Tro_Gru_Def::hauptMarked() {
    if (filling_) return;
    const std::vector<int> rows = gruppen_->selectedRows();
    if (rows.empty()) return;
    const AssignedGroup& row = work_.haupt()[static_cast<std::size_t>(rows.front())];
    inpGruppe_->setText(row.group);
    anzQuali_->setValue(row.quota);
}

// Clearing the other list's mark keeps the visible remove button in step with the marked list. For
// the main list this calls hauptMarked, which returns on an empty selection and leaves the entry
// fields as they are.
void Hpt_Tro_Gru_Def::clickedIn(platform::DropList* list) {
    platform::DropList* other = list == gruppen_ ? trost_ : gruppen_;
    if (!other->selectedItems().isEmpty()) {
        other->clearSelection();
        work_.markChanged();
    }
    entfernen_->setVisible(list == gruppen_);
    entfernen2_->setVisible(list == trost_);
}

// The press is just observed and passed on to the base class, so the list still marks or drags the
// row. As a filter runs before the widget itself, the other list is cleared before the new mark is
// set.
bool Hpt_Tro_Gru_Def::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == gruppen_->viewport()) clickedIn(gruppen_);
        if (watched == trost_->viewport()) clickedIn(trost_);
    }
    return QDialog::eventFilter(watched, event);
}

// Creates the table when there is none and notes its name for done. On a StoreError it returns
// false before markSaved, so the changed flag stays as it was and Cmd_Abbr3 keeps the dialog open.
bool Hpt_Tro_Gru_Def::save() {
    try {
        store::Table* ruv = table(kRuvDef);
        if (!ruv) {
            opened_.push_back(kRuvDef);
            ruv = &session_.create(QLatin1String(tables::kRuvDef), tables::ruvDef());
        }
        // Written from a copy, so that a table that cannot be written stays as it was.
        store::Table next = *ruv;
        work_.speichern(next);
        next.save();
        *ruv = std::move(next);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message());
        return false;
    }
    work_.markSaved();
    platform::messages().timed(QStringLiteral("gespeichert !"), 900);
    return true;
}

void Hpt_Tro_Gru_Def::Cmd_Speichern() {
    save();
}

// Without changes neither question nor save happens, since && stops at the first false. Yes
// followed by a failed save leaves the dialog open with the entries kept; any other answer closes
// it and drops them.
void Hpt_Tro_Gru_Def::Cmd_Abbr3() {
    if (work_.changed() &&
        platform::messages().ask(QStringLiteral("Eingaben speichern ?"),
                                 QStringLiteral("Speichern ?"), platform::Icon::Question,
                                 platform::Buttons::YesNo) == platform::Answer::Yes &&
        !save())
        return;
    platform::flags().Ergebnis_Eingabe_aktiv = false;
    accept();
}

void Hpt_Tro_Gru_Def::Cmd_Info_Ausw() {
    platform::messages().tell(
        QStringLiteral("Erklärung der Auswahl-Anzeige:\r\rSpalte 1:   Gruppe\r"
                       "Spalte 2:   ^ = Ergebiseingabe vollständig\r"
                       "Spalte 3:   Anzahl Spieler in dieser Gruppe"));
}

// QDialog would answer Escape by closing at once; going through Cmd_Abbr3 gives the operator the
// question about unsaved entries.
void Hpt_Tro_Gru_Def::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Cmd_Abbr3();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog's accept and reject both end here, so the tables are closed on either way out.
// std::exchange empties opened_ before the loop, so a repeated call finds no names left.
void Hpt_Tro_Gru_Def::done(int result) {
    // What the dialog opened in the caller's session it closes again.
    try {
        for (const QString& name : std::exchange(opened_, {})) session_.close(name);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message());
    }
    QDialog::done(result);
}

}  // namespace knockout
