/*
 * Builds a choice of fields by moving names from an offered list to a chosen one and hands that
 * choice to the workbook export. The lists do not change each other: a drop between them decodes
 * the names and passes them to a callback, which the dialog sets to addFields or removeFields.
 * Buttons and double clicks work on the same list of chosen fields, whose order from top to bottom
 * is the order passed on. The offered list keeps its rows throughout. transfer reads the choice
 * and the options at the moment it runs.
 */
#include "participants/chosen_fields_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include "participants/chosen_fields_export.h"
#include "platform/text_rows.h"

namespace participants {
namespace {

// These tags tell a drop target which list a drag began in; sender and receiver must use the same
// constant.
const QString kFromOffered = QStringLiteral("List1");
const QString kFromChosen = QStringLiteral("List2");

// Two offered fields ak and Name travel as the lines List1, ak, Name. The mime object is handed
// back so that mimeData can return it directly.
QMimeData* namesMime(QMimeData* data, const QString& from, const QStringList& names) {
    data->setData(QLatin1String(kFieldNamesMime), (QStringList{from} + names).join(u'\n').toUtf8());
    return data;
}

// The names carried by a drag from the given list; empty for anything else.
QStringList namesFrom(const QMimeData* data, const QString& from) {
    if (!data || !data->hasFormat(QLatin1String(kFieldNamesMime))) return {};
    QStringList lines = QString::fromUtf8(data->data(QLatin1String(kFieldNamesMime))).split(u'\n');
    // takeFirst also removes the tag, so what remains is names alone. A drag with a tag and no
    // names gives an empty list and is refused like a foreign one.
    if (lines.isEmpty() || lines.takeFirst() != from) return {};
    return lines;
}

}  // namespace

// ---- the two lists ----

OfferedFieldList::OfferedFieldList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(3);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A finished move makes Qt take the dragged rows out of the source view; a copy leaves the
    // offered fields in place.
    setDefaultDropAction(Qt::CopyAction);
    platform::fitRowsToFont(this);
}

QStringList OfferedFieldList::mimeTypes() const {
    return {QLatin1String(kFieldNamesMime)};
}

// Built without the base class, so a drag from here carries the names and no row data of the tree.
QMimeData* OfferedFieldList::mimeData(const QList<QTreeWidgetItem*>& items) const {
    QStringList names;
    for (const QTreeWidgetItem* i : items) names << i->text(0);
    return namesMime(new QMimeData, kFromOffered, names);
}

void OfferedFieldList::dragEnterEvent(QDragEnterEvent* event) {
    // Only names tagged as chosen count, so a drag inside this list is refused.
    if (namesFrom(event->mimeData(), kFromChosen).isEmpty()) {
        event->ignore();
    } else {
        event->acceptProposedAction();
    }
}

void OfferedFieldList::dragMoveEvent(QDragMoveEvent* event) {
    if (namesFrom(event->mimeData(), kFromChosen).isEmpty()) {
        event->ignore();
    } else {
        event->acceptProposedAction();
    }
}

// The base class is left out, so the drop adds no rows to the tree.
void OfferedFieldList::dropEvent(QDropEvent* event) {
    const QStringList names = namesFrom(event->mimeData(), kFromChosen);
    if (names.isEmpty()) {
        event->ignore();
        return;
    }
    if (onDropFromChosen) onDropFromChosen(names);
    event->acceptProposedAction();
}

ChosenFieldList::ChosenFieldList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    platform::fitRowsToFont(this);
}

QStringList ChosenFieldList::mimeTypes() const {
    // The base types stay because reordering within the list runs on Qt's own item format; the
    // names are added for the offered list.
    return QListWidget::mimeTypes() << QLatin1String(kFieldNamesMime);
}

QMimeData* ChosenFieldList::mimeData(const QList<QListWidgetItem*>& items) const {
    QStringList names;
    for (const QListWidgetItem* i : items) names << i->text();
    return namesMime(QListWidget::mimeData(items), kFromChosen, names);
}

void ChosenFieldList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == this || !namesFrom(event->mimeData(), kFromOffered).isEmpty()) {
        QListWidget::dragEnterEvent(event);
        // Settles the answer whatever the base class decided. Without an accepted enter event Qt
        // sends the widget no moves and no drop.
        event->accept();
    } else {
        event->ignore();
    }
}

void ChosenFieldList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() == this) {
        // The base class handles a drag of the list's own rows, including the mark for the drop
        // position.
        QListWidget::dragMoveEvent(event);
    } else if (!namesFrom(event->mimeData(), kFromOffered).isEmpty()) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ChosenFieldList::dropEvent(QDropEvent* event) {
    // Rows moved within the list: the list reorders itself.
    if (event->source() == this) {
        QListWidget::dropEvent(event);
        return;
    }
    const QStringList names = namesFrom(event->mimeData(), kFromOffered);
    if (names.isEmpty()) {
        event->ignore();
        return;
    }
    // The drop position is not used; addFields puts new names at the end.
    if (onDropFromOffered) onDropFromOffered(names);
    event->acceptProposedAction();
}

// ---- the dialog ----

FldList1Excel::FldList1Excel(const ParticipantView& view, QWidget* parent)
    : QDialog(parent), view_(view) {
    setObjectName(QStringLiteral("Fld_List_1Excel"));
    setWindowTitle(QStringLiteral("Daten nach EXCEL übernehmen."));
    // No close box: "Beenden" is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    fields_ = new OfferedFieldList(this);
    fields_->setObjectName(QStringLiteral("List1"));
    for (const OfferedField& f : offeredFields(view_.ttAlle().layout())) {
        auto* item = new QTreeWidgetItem(fields_);
        item->setText(0, f.name);
        item->setText(1, QString(f.type));
        item->setText(2, QString::number(f.width));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < 3; ++c) fields_->resizeColumnToContents(c);
    chosen_ = new ChosenFieldList(this);
    chosen_->setObjectName(QStringLiteral("List2"));
    // Both callbacks change chosen_ only; a field dropped back on the offered list never left it.
    fields_->onDropFromChosen = [this](const QStringList& n) { removeFields(n); };
    chosen_->onDropFromOffered = [this](const QStringList& n) { addFields(n); };
    connect(fields_, &QTreeWidget::itemDoubleClicked, this, [this] { addSelected(); });
    connect(chosen_, &QListWidget::itemDoubleClicked, this, [this] { removeSelected(); });

    // slot is a member pointer without arguments; the inherited reject converts to it as well.
    auto button = [this](const char* name, const QString& caption, void (FldList1Excel::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Otherwise Enter in the editable sort box could press a button.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    auto* movers = new QVBoxLayout;
    movers->addStretch();
    movers->addWidget(button("cmdAdd", QStringLiteral(">"), &FldList1Excel::addSelected));
    movers->addWidget(button("cmdAddall", QStringLiteral(">>"), &FldList1Excel::addAll));
    movers->addWidget(button("cmdRemove", QStringLiteral("<"), &FldList1Excel::removeSelected));
    movers->addWidget(button("cmdRemoveall", QStringLiteral("<<"), &FldList1Excel::removeAll));
    movers->addStretch();

    sort_ = new QComboBox(this);
    sort_->setObjectName(QStringLiteral("Combo_Sort"));
    // Editable, so transfer may receive a text that is not among sortChoices.
    sort_->setEditable(true);
    sort_->addItems(sortChoices());
    sort_->setCurrentText(QStringLiteral("Name"));

    centred_ = new QCheckBox(QStringLiteral("zentriert"), this);
    centred_->setObjectName(QStringLiteral("Check_zentriert"));
    centred_->setToolTip(QStringLiteral("Drucker-Ausdruck zentriert"));
    connect(centred_, &QCheckBox::toggled, this, [this](bool on) {
        centred_->setToolTip(on ? QStringLiteral("Drucker-Ausdruck zentriert !")
                                : QStringLiteral("Drucker-Ausdruck linksbündig !"));
    });
    grid_ = new QCheckBox(QStringLiteral("Gitterlinien"), this);
    grid_->setObjectName(QStringLiteral("Check_Gitter"));
    grid_->setToolTip(QStringLiteral("Drucker-Ausdruck mit Gitterlinien"));
    connect(grid_, &QCheckBox::toggled, this, [this](bool on) {
        grid_->setToolTip(on ? QStringLiteral("Gitter mit ausdrucken !")
                             : QStringLiteral("kein Gitter ausdrucken !"));
    });

    QPushButton* excel = button("Cmd_Excel", QStringLiteral("Excel"), &FldList1Excel::transfer);
    excel->setToolTip(QStringLiteral("Übernahme der Daten ins EXCEL"));
    // Escape rejects the dialog as well.
    QPushButton* close = button("Cmd_Beenden", QStringLiteral("&Beenden"), &FldList1Excel::reject);
    close->setToolTip(QStringLiteral("Übernahme beenden und zurück."));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Auswahl der Felder für Excel"), this), 0, 0);
    grid->addWidget(fields_, 1, 0);
    grid->addLayout(movers, 1, 1);
    grid->addWidget(chosen_, 1, 2);
    auto* options = new QVBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("Sortiert nach:"), this));
    options->addWidget(sort_);
    options->addSpacing(12);
    options->addWidget(new QLabel(QStringLiteral("Excel-Druck:"), this));
    options->addWidget(centred_);
    options->addWidget(grid_);
    options->addStretch();
    options->addWidget(excel);
    options->addWidget(close);
    grid->addLayout(options, 1, 3);
}

QStringList FldList1Excel::chosenFields() const {
    QStringList names;
    for (int i = 0; i < chosen_->count(); ++i) names << chosen_->item(i)->text();
    return names;
}

void FldList1Excel::addFields(const QStringList& names) {
    // In the order of the offered list, whatever order the names came in.
    const QStringList have = chosenFields();
    // With C chosen and A, B, C, D on offer, the names D, C, A append A and D, which gives C, A,
    // D. Names already chosen keep their place, and a name not on offer is passed over.
    for (int i = 0; i < fields_->topLevelItemCount(); ++i) {
        const QString name = fields_->topLevelItem(i)->text(0);
        if (names.contains(name) && !have.contains(name)) chosen_->addItem(name);
    }
}

void FldList1Excel::removeFields(const QStringList& names) {
    // Runs backwards because takeItem moves the later rows up: going forwards, the old row 2 would
    // be skipped after taking row 1. takeItem also gives up ownership, so the item is deleted
    // here.
    for (int i = chosen_->count() - 1; i >= 0; --i) {
        if (names.contains(chosen_->item(i)->text())) delete chosen_->takeItem(i);
    }
}

void FldList1Excel::addSelected() {
    QStringList names;
    // The order of selectedItems does not matter, as addFields goes by the offered list.
    for (const QTreeWidgetItem* i : fields_->selectedItems()) names << i->text(0);
    addFields(names);
}

void FldList1Excel::addAll() {
    QStringList names;
    for (int i = 0; i < fields_->topLevelItemCount(); ++i)
        names << fields_->topLevelItem(i)->text(0);
    addFields(names);
}

void FldList1Excel::removeSelected() {
    // Goes by selection rather than by name, backwards for the same reason as in removeFields.
    for (int i = chosen_->count() - 1; i >= 0; --i) {
        if (chosen_->item(i)->isSelected()) delete chosen_->takeItem(i);
    }
}

void FldList1Excel::removeAll() {
    chosen_->clear();
}

void FldList1Excel::transfer() {
    // Nothing here closes the dialog, so the operator can change the choice and transfer again.
    // The braces hold the centring first, then the grid lines.
    transferChosenFields(view_, chosenFields(), sort_->currentText(),
                         {centred_->isChecked(), grid_->isChecked()});
}

}  // namespace participants
