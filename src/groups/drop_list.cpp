#include "groups/drop_list.h"

#include <QDropEvent>
#include <QHeaderView>
#include <algorithm>

namespace groups {

DropList::DropList(const QStringList& headers, bool movable, QWidget* parent)
    : QTreeWidget(parent), movable_(movable) {
    setColumnCount(static_cast<int>(headers.size()));
    setHeaderLabels(headers);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

std::vector<int> DropList::selectedRows() const {
    std::vector<int> rows;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->isSelected()) rows.push_back(i);
    }
    return rows;
}

void DropList::selectRow(int row, bool clearOthers) {
    if (clearOthers) clearSelection();
    if (QTreeWidgetItem* it = topLevelItem(row)) {
        setCurrentItem(it, 0, QItemSelectionModel::NoUpdate);
        it->setSelected(true);
    }
}

void DropList::dragEnterEvent(QDragEnterEvent* event) {
    if (event->source() == this && !movable_) {
        event->ignore();
        return;
    }
    if (event->source() != this && !qobject_cast<DropList*>(event->source())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void DropList::dragMoveEvent(QDragMoveEvent* event) {
    if (event->source() == this) {
        if (movable_) {
            QTreeWidget::dragMoveEvent(event);
        } else {
            event->ignore();
        }
        return;
    }
    event->acceptProposedAction();
}

void DropList::dropEvent(QDropEvent* event) {
    if (event->source() == this) {
        if (!movable_) return;
        // Moving rows within the list: the view does it; the page takes the new order.
        QTreeWidgetItem* target = itemAt(event->position().toPoint());
        const std::vector<int> rows = selectedRows();
        if (rows.empty()) return;
        QList<QTreeWidgetItem*> moving;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            moving.prepend(takeTopLevelItem(*it));
        int at = target ? indexOfTopLevelItem(target) : topLevelItemCount();
        if (at < 0) at = topLevelItemCount();
        insertTopLevelItems(at, moving);
        for (QTreeWidgetItem* it : moving) it->setSelected(true);
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        emit reordered();
        return;
    }
    // Rows from another list: the receiver acts on the source's selection; no row travels.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    emit droppedFrom(qobject_cast<QWidget*>(event->source()));
}

}  // namespace groups
