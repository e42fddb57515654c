/*
 * Paints a column of numbers next to a tree list, each level with its row. Positions are worked
 * out afresh at every paint from the list's own item rectangles, so no layout is stored here.
 * Scrolling, painting or resizing of the list merely asks for another paint.
 */
#include "groups/row_numbers.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>

namespace groups {

RowNumbers::RowNumbers(QTreeWidget* list, QWidget* parent) : QWidget(parent), list_(list) {
    setObjectName(QStringLiteral("Lbl_Nr"));
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("20")) + 8);
    list_->viewport()->installEventFilter(this);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

QRect RowNumbers::numberRect(int k) const {
    // The rows the list has give the place and the height; the empty ones below go on at the
    // same height.
    const int count = list_->topLevelItemCount();
    QRect first;
    int height = list_->fontMetrics().height() + 4;
    if (count > 0) {
        first = list_->visualItemRect(list_->topLevelItem(0));
        height = first.height();
    } else {
        first = QRect(0, 0, width(), height);
    }
    // Extrapolated from the first row: with its top at 0 and a height of 18, number 5 starts at
    // 72. This stands only for numbers past the last row, since an existing row supplies its own
    // rectangle.
    QRect row(0, first.top() + (k - 1) * height, width(), height);
    if (k <= count) row = list_->visualItemRect(list_->topLevelItem(k - 1));
    const QPoint top = mapFromGlobal(list_->viewport()->mapToGlobal(QPoint(0, row.top())));
    return QRect(0, top.y(), width(), row.height());
}

void RowNumbers::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = rect();
    for (int k = 1; k <= kNumbers; ++k) {
        const QRect r = numberRect(k);
        if (!r.intersects(area)) continue;
        p.drawText(r.adjusted(0, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, QString::number(k));
    }
}

bool RowNumbers::eventFilter(QObject* watched, QEvent* event) {
    // Whatever moves the list's rows moves the numbers with them.
    if (watched == list_->viewport() &&
        (event->type() == QEvent::Paint || event->type() == QEvent::Resize)) {
        // update() only schedules a paint, and the event still goes on to the list.
        update();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace groups
