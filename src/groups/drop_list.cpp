/*
 * Implements a multi-column list that takes drops from other DropLists and, when movable, lets its
 * own rows be reordered. A drag passes the source check in dragEnterEvent, then dragMoveEvent, and
 * ends in dropEvent. A drop from another list moves nothing here: it only emits droppedFrom, and
 * the receiver reads the source's selection. A drop from the list itself moves the rows and then
 * emits reordered.
 */
#include "groups/drop_list.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/text_rows.h"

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
    // The stretched last column fills the list but never asks for more than its contents: it
    // keeps the size it had when the stretch was switched on as its least.
    header()->setStretchLastSection(false);
    header()->resizeSection(columnCount() - 1, header()->minimumSectionSize());
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    platform::fitRowsToFont(this);
}

// The heading sets the lower limit, so a count of 0 still leaves room for it.
int DropList::columnNeed(int column, int chars) const {
    // An item's text stands between the focus frame's margins on both sides.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int text = fontMetrics().horizontalAdvance(QString(chars, u'n')) + margins;
    return std::max(text, header()->sectionSizeHint(column));
}

// Hidden columns and columns beyond the end of chars add nothing to the width. The minimum width
// always includes the scroll bar, even without scrollBarRoom, but never exceeds the preferred
// width.
void DropList::fitColumns(const std::vector<int>& chars, bool scrollBarRoom) {
    int width = 2 * frameWidth();
    for (int c = 0; c < columnCount() && c < static_cast<int>(chars.size()); ++c) {
        if (!isColumnHidden(c)) width += columnNeed(c, chars[static_cast<std::size_t>(c)]);
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (scrollBarRoom) width += bar;
    preferredWidth_ = width;
    setMinimumWidth(
        std::min(width, 2 * frameWidth() + columnNeed(0, chars.empty() ? 4 : chars[0]) + bar));
    updateGeometry();
}

// Until fitColumns has run, preferredWidth_ is 0 and the view's own hint applies.
QSize DropList::sizeHint() const {
    QSize hint = QTreeWidget::sizeHint();
    if (preferredWidth_ > 0) hint.setWidth(preferredWidth_);
    return hint;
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
        // NoUpdate moves the current item without touching the selection, so with clearOthers
        // false the rows already selected stay selected.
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
    // Foreign sources were already filtered in dragEnterEvent, so no second check is made here.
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
        // Rows are taken from the bottom up so that the positions still to come stay valid;
        // prepending restores their order from top to bottom.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            moving.prepend(takeTopLevelItem(*it));
        // The target's position is read after the removal: moving B and C of A B C D E onto E
        // finds E at 2 and gives A D B C E. A target that is itself being moved yields -1, and the
        // rows go to the end.
        int at = target ? indexOfTopLevelItem(target) : topLevelItemCount();
        if (at < 0) at = topLevelItemCount();
        insertTopLevelItems(at, moving);
        for (QTreeWidgetItem* it : moving) it->setSelected(true);
        // With a move action the view would delete the selected rows once the drag ends, and these
        // are the rows just inserted.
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
