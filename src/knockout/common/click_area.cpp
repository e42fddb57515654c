/*
 * Makes a text label clickable: a left press emits clicked() at once, without waiting for the
 * release; other buttons emit nothing.
 */
#include "knockout/common/click_area.h"

#include <QMouseEvent>

namespace knockout {

ClickArea::ClickArea(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
}

void ClickArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace knockout
