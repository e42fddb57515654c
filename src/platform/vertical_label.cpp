/*
 * Draws one line of text turned a quarter to the left and, when pressable, reports a left click.
 * The size follows from the font and the text alone, since the size policy is fixed and the
 * minimum equals the hint.
 */
#include "platform/vertical_label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

VerticalLabel::VerticalLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void VerticalLabel::setPressable(bool on) {
    pressable_ = on;
    if (on) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

QSize VerticalLabel::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.height() + 4, fm.horizontalAdvance(text_) + 8};
}

void VerticalLabel::changeEvent(QEvent* event) {
    // The layout keeps the old size hint until it is told that the font changed it.
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

void VerticalLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    // The origin moves to the bottom left corner before the turn, so x runs upwards and y to the
    // right. A label 20 wide and 100 high thus draws into a rectangle 100 by 20.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
}

void VerticalLabel::mousePressEvent(QMouseEvent* event) {
    if (pressable_ && event->button() == Qt::LeftButton) {
        // Left ignored, the press would pass on to the parent, and the release with it.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

// As with a button, the click counts where the mouse is let go over the caption.
void VerticalLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (pressable_ && event->button() == Qt::LeftButton) {
        event->accept();
        if (rect().contains(event->position().toPoint())) emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace platform
