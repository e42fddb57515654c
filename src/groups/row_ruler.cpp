/*
 * Paints numbers beside a tree view, under a heading level with the view's header. Each paint
 * derives the positions anew by mapping the view and the ruler into their window and adding the
 * viewport and scroll offsets, so no geometry is kept. Scrolling and layout events of the view
 * only request a repaint.
 */
#include "groups/row_ruler.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>

#include "platform/text_rows.h"

namespace groups {

RowRuler::RowRuler(QTreeView* list, int count, QWidget* parent)
    : QWidget(parent), list_(list), count_(count) {
    setObjectName(QStringLiteral("Lbl_Nr"));
    list_->viewport()->installEventFilter(this);
    list_->header()->installEventFilter(this);
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

int RowRuler::rowHeight() const {
    // The rows of a list without members are as high as those of a filled one.
    if (list_->model() && list_->model()->rowCount() > 0) {
        // The height is 0 for a row that is not laid out, in which case the font decides as for an
        // empty list.
        const int h = list_->visualRect(list_->model()->index(0, 0)).height();
        if (h > 0) return h;
    }
    return platform::textRowHeight(list_->font());
}

// Both widgets must sit in the same window, as mapTo() needs an ancestor. A list at y 40 beside a
// ruler at y 30 gives 10.
int RowRuler::listTop() const {
    return list_->mapTo(window(), QPoint(0, 0)).y() - mapTo(window(), QPoint(0, 0)).y();
}

int RowRuler::viewportTop() const {
    return listTop() + list_->viewport()->mapTo(list_, QPoint(0, 0)).y();
}

QRect RowRuler::numberRect(int n) const {
    // The rows begin below the list's header and move with its scrolling.
    int firstTop = viewportTop();
    // The top of row 0 turns negative on scrolling: at -36 with rows 18 high, number 3 stands at
    // the upper edge of the viewport.
    if (list_->model() && list_->model()->rowCount() > 0)
        firstTop += list_->visualRect(list_->model()->index(0, 0)).top();
    const int h = rowHeight();
    return QRect(0, firstTop + (n - 1) * h, width(), h);
}

QRect RowRuler::headingRect() const {
    const QHeaderView* head = list_->header();
    const int top = listTop() + head->mapTo(list_, QPoint(0, 0)).y();
    return QRect(0, top, width(), head->isVisible() ? head->height() : 0);
}

QSize RowRuler::sizeHint() const {
    const QFontMetrics fm(font());
    const int w = std::max(fm.horizontalAdvance(QStringLiteral("20")),
                           fm.horizontalAdvance(QStringLiteral("Nr.")));
    return {w + 6, rowHeight() * count_};
}

void RowRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(headingRect(), Qt::AlignCenter, QStringLiteral("Nr."));
    // Set after the heading is drawn and before the numbers, so that numbers scrolled upwards are
    // cut off instead of running over the heading.
    p.setClipRect(QRect(0, viewportTop(), width(), list_->viewport()->height()));
    for (int n = 1; n <= count_; ++n) {
        p.drawText(numberRect(n).adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(n));
    }
}

bool RowRuler::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::LayoutRequest:
            update();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace groups
