/*
 * Turns a text label into a clickable area that emits clicked() as soon as the left button goes
 * down.
 */
#include "knockout/top48/click_area.h"

#include <QMouseEvent>

namespace knockout::top48 {

ClickArea::ClickArea(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace knockout::top48
