/*
 * Adds mouse behaviour to existing widgets from outside, without subclassing them. MarkTipZone
 * filters a list's viewport events to show a tip right of the code column; ClickArea is a
 * see-through child that covers its parent and hands left presses to clicked. Both rely on event
 * filters installed in their constructors.
 */
#include "groupstage/entry_zones.h"

#include <QEvent>
#include <QHelpEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolTip>
#include <algorithm>

namespace groupstage {

namespace {

// Group code and blank before the mark, as the group lists write them.
constexpr int kCodeChars = 5;
// The code column's width when the list is empty.
constexpr int kCodeColumn = 30;

}  // namespace

MarkTipZone::MarkTipZone(QListWidget* list, const QString& tip)
    : QObject(list), list_(list), tip_(tip) {
    list->viewport()->installEventFilter(this);
}

// Measured anew for each tip request, so it follows changed items, fonts and scrolling. The zone
// starts after the widest code: an item at x = 2 with 35 pixels of code text puts it at 37.
QRect MarkTipZone::zone() const {
    const QRect area = list_->viewport()->rect();
    int left = kCodeColumn;
    if (list_->count() > 0) {
        int widest = 0;
        for (int i = 0; i < list_->count(); ++i) {
            const QListWidgetItem* item = list_->item(i);
            const int start = list_->visualItemRect(item).left();
            widest = std::max(widest, start + list_->fontMetrics().horizontalAdvance(
                                                  item->text().left(kCodeChars)));
        }
        left = widest;
    }
    // Keeps the left edge inside a viewport narrower than the code column.
    return QRect(QPoint(std::min(left, area.right()), area.top()), area.bottomRight());
}

bool MarkTipZone::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QRect z = zone();
        if (z.contains(help->pos())) {
            // Passing the zone makes Qt hide the tip once the mouse leaves it.
            QToolTip::showText(help->globalPos(), tip_, list_->viewport(), z);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

ClickArea::ClickArea(QWidget* covered) : QWidget(covered) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setGeometry(covered->rect());
    covered->installEventFilter(this);
}

bool ClickArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && clicked) {
        clicked();
        event->accept();
        return;
    }
    // The base class ignores the press, so it goes on to the covered widget.
    QWidget::mousePressEvent(event);
}

}  // namespace groupstage
