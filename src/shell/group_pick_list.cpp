/*
 * Marks each drag with the name of the list it began in and sorts arriving drags by that mark.
 * mimeData() writes it, fromSelf() and fromOther() read it, and the event handlers branch on the
 * two. Entries of another list are only announced by droppedFromOther(), while own entries are
 * reordered by QListWidget if the list allows it.
 */
#include "shell/group_pick_list.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "platform/text_rows.h"

namespace shell {

GroupPickList::GroupPickList(const QString& objectName, bool reorderable, QWidget* parent)
    : QListWidget(parent), reorderable_(reorderable) {
    setObjectName(objectName);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(reorderable);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    platform::fitRowsToFont(this);
}

// Lists that exchange groups need different object names; with equal names each would take the
// other's entries for its own.
QMimeData* GroupPickList::mimeData(const QList<QListWidgetItem*>& items) const {
    QMimeData* mime = QListWidget::mimeData(items);
    if (mime) mime->setData(originFormat(), objectName().toUtf8());
    return mime;
}

bool GroupPickList::fromSelf(const QMimeData* mime) const {
    return mime && mime->hasFormat(originFormat()) &&
           mime->data(originFormat()) == objectName().toUtf8();
}

// A drag without the mark, such as text from another program, is neither own nor other and is
// ignored.
bool GroupPickList::fromOther(const QMimeData* mime) const {
    return mime && mime->hasFormat(originFormat()) && !fromSelf(mime);
}

void GroupPickList::dragEnterEvent(QDragEnterEvent* event) {
    if (fromOther(event->mimeData()) || (reorderable_ && fromSelf(event->mimeData()))) {
        QListWidget::dragEnterEvent(event);
        // Comes after the base class, which may ignore the event, so that the acceptance has the
        // last word.
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void GroupPickList::dragMoveEvent(QDragMoveEvent* event) {
    if (fromOther(event->mimeData())) {
        event->acceptProposedAction();
    } else if (reorderable_ && fromSelf(event->mimeData())) {
        QListWidget::dragMoveEvent(event);
    } else {
        event->ignore();
    }
}

void GroupPickList::dropEvent(QDropEvent* event) {
    if (fromOther(event->mimeData())) {
        // The entries themselves are not moved: the screen adds or removes by its own rules.
        event->setDropAction(Qt::IgnoreAction);
        // With IgnoreAction as the result the source list keeps its entries; after a MoveAction it
        // would remove the dragged ones itself.
        event->accept();
        emit droppedFromOther();
    } else if (reorderable_ && fromSelf(event->mimeData())) {
        QListWidget::dropEvent(event);
    } else {
        event->ignore();
    }
}

}  // namespace shell
