/*
 * Shows groups with their counts and lets rows be dragged between such lists or, where allowed,
 * within one. A drag carries the source list's object name and the selected codes; the receiving
 * list decodes them with payloadOf and compares the name with its own. A drop from itself is
 * carried out by moveTo and reported by reordered(), while a drop from another list only emits
 * droppedFrom and changes no rows here. Lists that exchange rows therefore need different object
 * names.
 */
#include "participants/group_list_box.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <algorithm>
#include <optional>

#include "platform/text_rows.h"
#include "store/compare.h"

namespace participants {

namespace {

// Drags without this format are refused, so plain text or files cannot be dropped here.
const QString kMime = QStringLiteral("application/x-ruv-gruppen");

struct Payload {
    QString source;
    QStringList codes;
};

std::optional<Payload> payloadOf(const QMimeData* data) {
    if (!data || !data->hasFormat(kMime)) return std::nullopt;
    QByteArray bytes = data->data(kMime);
    QDataStream in(&bytes, QIODevice::ReadOnly);
    // Read in the order dragData writes: first the source name, then the codes. Both sides have to
    // change together.
    Payload p;
    in >> p.source >> p.codes;
    // Data that ends early or cannot be decoded counts as no payload, so the drop is refused.
    if (in.status() != QDataStream::Ok) return std::nullopt;
    return p;
}

QTreeWidgetItem* makeItem(const GroupChoice& row) {
    // The count is padded to two places for the fixed-width font: 7 is shown as " 7" above "12".
    auto* item = new QTreeWidgetItem({row.code, QString::number(row.count).rightJustified(2)});
    // The plain values are kept beside the shown text; rowOf reads these, so the padding never
    // gets into a count.
    item->setData(0, Qt::UserRole, row.code);
    item->setData(1, Qt::UserRole, row.count);
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    // Rows are dropped between rows, never into one.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    return item;
}

GroupChoice rowOf(const QTreeWidgetItem* item) {
    return {item->data(0, Qt::UserRole).toString(), item->data(1, Qt::UserRole).toInt()};
}

}  // namespace

GroupListBox::GroupListBox(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    QFont mono(QStringLiteral("Courier New"));
    mono.setPointSize(10);
    setFont(mono);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    platform::fitRowsToFont(this);
}

// Builds all items anew, so the selection and any item pointers held from before are lost.
void GroupListBox::setRows(const std::vector<GroupChoice>& rows) {
    clear();
    for (const GroupChoice& r : rows) addTopLevelItem(makeItem(r));
}

std::vector<GroupChoice> GroupListBox::rows() const {
    std::vector<GroupChoice> out;
    for (int i = 0; i < topLevelItemCount(); ++i) out.push_back(rowOf(topLevelItem(i)));
    return out;
}

QStringList GroupListBox::codes() const {
    QStringList out;
    for (const GroupChoice& r : rows()) out.append(r.code);
    return out;
}

// Walks the rows from top to bottom, so the codes come in list order, not in the order they were
// clicked.
QStringList GroupListBox::selectedCodes() const {
    QStringList out;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->isSelected()) out.append(rowOf(topLevelItem(i)).code);
    }
    return out;
}

QMimeData* GroupListBox::dragData() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << objectName() << selectedCodes();
    auto* data = new QMimeData;
    data->setData(kMime, bytes);
    return data;
}

QStringList GroupListBox::mimeTypes() const {
    return {kMime};
}

// The items passed in are not needed: the payload is built from the selection, in list order. The
// caller takes over the new object.
QMimeData* GroupListBox::mimeData(const QList<QTreeWidgetItem*>& /*items*/) const {
    return dragData();
}

Qt::DropActions GroupListBox::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

// A list takes its own rows back only when it is reorderable_; rows from a list with another name
// are taken either way.
bool GroupListBox::accepts(const QMimeData* data) const {
    const std::optional<Payload> p = payloadOf(data);
    return p && (p->source != objectName() || reorderable_);
}

void GroupListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void GroupListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The drop is always taken as a copy, so that the view never removes the dragged rows itself:
// which rows go or move is the lists' own business.
void GroupListBox::dropEvent(QDropEvent* event) {
    const std::optional<Payload> p = payloadOf(event->mimeData());
    if (!p || !accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The signal follows the move, so a receiver of reordered() already reads the new order from
    // rows().
    if (p->source == objectName()) {
        moveTo(p->codes, event->position().toPoint());
        emit reordered();
    } else {
        emit droppedFrom(p->source, p->codes);
    }
}

// Rebuilds the list with the moved rows as one run at the drop position. With A, B, C, D and B
// dropped on the lower half of C, target is 2 + 1 = 3; A and C are the staying rows before it, so
// insertAt is 2 and the result is A, C, B, D.
void GroupListBox::moveTo(const QStringList& moved, const QPoint& pos) {
    const auto isMoved = [&](const GroupChoice& r) {
        // Rows are recognised by code alone, so rows that share a code would move together.
        return std::any_of(moved.cbegin(), moved.cend(),
                           [&](const QString& c) { return store::exactEquals(r.code, c); });
    };
    const std::vector<GroupChoice> before = rows();
    // The row the drop lands in front of, counted among the rows that stay.
    int target = static_cast<int>(before.size());
    // A drop below the last row hits no item and keeps the target at the end.
    if (QTreeWidgetItem* at = itemAt(pos)) {
        target = indexOfTopLevelItem(at);
        // The lower half of a row means behind it, the upper half in front of it.
        if (pos.y() > visualItemRect(at).center().y()) ++target;
    }
    std::vector<GroupChoice> staying;
    std::vector<GroupChoice> moving;
    int insertAt = 0;
    for (int i = 0; i < static_cast<int>(before.size()); ++i) {
        if (isMoved(before[i])) {
            // The moved rows keep their order in this list, whatever the order of the codes in the
            // payload.
            moving.push_back(before[i]);
        } else {
            // target counts all rows, but the insertion happens in staying, so moved rows in front
            // of the target must not be counted.
            if (i < target) ++insertAt;
            staying.push_back(before[i]);
        }
    }
    staying.insert(staying.begin() + insertAt, moving.begin(), moving.end());
    setRows(staying);
    for (int i = 0; i < static_cast<int>(moving.size()); ++i) {
        // setRows has dropped the selection; the moved rows are selected again at their new place.
        topLevelItem(insertAt + i)->setSelected(true);
    }
}

}  // namespace participants
