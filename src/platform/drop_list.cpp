#include "platform/drop_list.h"

#include <QDataStream>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <map>

#include "platform/text_rows.h"

namespace platform {

namespace {

// The lists alive now, by a number never given twice, so that a drag names its list without
// carrying an address that may have been freed and reused.
std::map<quint64, DropList*>& liveLists() {
    static std::map<quint64, DropList*> lists;
    return lists;
}

quint64 nextId() {
    static quint64 next = 0;
    return ++next;
}

}  // namespace

DropList::DropList(const QStringList& headers, bool movable, QWidget* parent)
    : QTreeWidget(parent), movable_(movable), id_(nextId()) {
    liveLists()[id_] = this;
    setColumnCount(static_cast<int>(headers.size()));
    setHeaderLabels(headers);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(movable);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    // The stretched last column fills the list but never asks for more than its contents: it
    // keeps the size it had when the stretch was switched on as its least.
    header()->setStretchLastSection(false);
    header()->resizeSection(columnCount() - 1, header()->minimumSectionSize());
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    fitRowsToFont(this);
}

DropList::~DropList() {
    liveLists().erase(id_);
}

int DropList::columnNeed(int column, int chars) const {
    // An item's text stands between the focus frame's margins on both sides.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    const int text = fontMetrics().horizontalAdvance(QString(chars, u'n')) + margins;
    return std::max(text, header()->sectionSizeHint(column));
}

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
        setCurrentItem(it, 0, QItemSelectionModel::NoUpdate);
        it->setSelected(true);
    }
}

QMimeData* DropList::dragData() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << id_;
    auto* data = new QMimeData;
    data->setData(mimeType(), bytes);
    return data;
}

QStringList DropList::mimeTypes() const {
    return {mimeType()};
}

QMimeData* DropList::mimeData(const QList<QTreeWidgetItem*>& /*items*/) const {
    return dragData();
}

Qt::DropActions DropList::supportedDropActions() const {
    return Qt::CopyAction | Qt::MoveAction;
}

DropList* DropList::sourceOf(const QMimeData* data) {
    if (!data || !data->hasFormat(mimeType())) return nullptr;
    QByteArray bytes = data->data(mimeType());
    QDataStream in(&bytes, QIODevice::ReadOnly);
    quint64 id = 0;
    in >> id;
    if (in.status() != QDataStream::Ok) return nullptr;
    const auto it = liveLists().find(id);
    return it == liveLists().end() ? nullptr : it->second;
}

bool DropList::accepts(const QMimeData* data) const {
    const DropList* source = sourceOf(data);
    return source && (source != this || movable_);
}

void DropList::dragEnterEvent(QDragEnterEvent* event) {
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DropList::dragMoveEvent(QDragMoveEvent* event) {
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    // Let the view draw its drop indicator, then take the drop as a copy again.
    if (sourceOf(event->mimeData()) == this) QTreeWidget::dragMoveEvent(event);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// The drop is always taken as a copy, so that the view never removes the dragged rows itself:
// which rows go or move is the receiver's business.
void DropList::dropEvent(QDropEvent* event) {
    DropList* source = sourceOf(event->mimeData());
    if (!accepts(event->mimeData())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (source == this) {
        moveSelectionTo(event->position().toPoint());
        emit reordered();
    } else {
        emit droppedFrom(source);
    }
}

void DropList::moveSelectionTo(const QPoint& pos) {
    // The row the drop lands in front of: below the middle of a row means after it.
    int target = topLevelItemCount();
    if (QTreeWidgetItem* at = itemAt(pos)) {
        target = indexOfTopLevelItem(at);
        if (pos.y() > visualItemRect(at).center().y()) ++target;
    }
    const std::vector<int> rows = selectedRows();
    if (rows.empty()) return;
    // Counted among the rows that stay.
    const int insertAt =
        target - static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                                [target](int r) { return r < target; }));
    QList<QTreeWidgetItem*> moving;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) moving.prepend(takeTopLevelItem(*it));
    insertTopLevelItems(insertAt, moving);
    for (QTreeWidgetItem* it : moving) it->setSelected(true);
}

}  // namespace platform
