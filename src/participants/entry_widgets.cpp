/*
 * Refines standard Qt controls for the entry screen by intercepting their mouse, focus and
 * validation events. FieldValidator rewrites the typed text in place, the mouse classes turn
 * presses into signals or a drag, and FieldChoice changes its geometry with the focus. Most
 * handlers pass the event on to the Qt base class, so that the normal behaviour continues.
 */
#include "participants/entry_widgets.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

#include "platform/ctrl_alt_click.h"

namespace participants {

FieldValidator::FieldValidator(int width, Case mode, QObject* parent, QString allowed)
    : QValidator(parent), width_(width), mode_(mode), allowed_(std::move(allowed)) {}

QValidator::State FieldValidator::validate(QString& input, int& pos) const {
    Q_UNUSED(pos);
    if (input.size() > width_) return Invalid;
    if (!allowed_.isEmpty()) {
        for (const QChar c : input) {
            // Checked before the case is changed: with "AB" allowed, a typed "a" is refused even
            // in Upper mode.
            if (!allowed_.contains(c)) return Invalid;
        }
    }
    if (mode_ == Case::Upper) {
        for (QChar& c : input) c = c.toUpper();
    } else if (mode_ == Case::FirstUpper && !input.isEmpty()) {
        input[0] = input[0].toUpper();
    }
    return Acceptable;
}

void DragLineEdit::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    pressAt_ = event->position().toPoint();
    QLineEdit::mousePressEvent(event);
}

void DragLineEdit::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ && (event->buttons() & Qt::LeftButton) && !text().trimmed().isEmpty() &&
        (event->position().toPoint() - pressAt_).manhattanLength() >=
            QApplication::startDragDistance()) {
        // Cleared before exec(), which blocks until the drop, so one press starts at most one
        // drag.
        pressed_ = false;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setText(text());
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) emit rightClicked();
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

void GestureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (platform::isCtrlAltRightClick(*event)) emit ctrlAltRightClicked();
        // Right presses end here and never reach the button's normal press handling.
        return;
    }
    QPushButton::mousePressEvent(event);
}

FieldChoice::FieldChoice(QLineEdit* field, QWidget* parent) : QComboBox(parent), field_(field) {
    setFocusPolicy(Qt::ClickFocus);  // not in the tab order
    placeAtRest();
}

void FieldChoice::placeAtRest() {
    const QRect f = field_->geometry();
    // right() is the last pixel inside the field: for a field from 100 to 299 the box starts at
    // 282 and its 18 pixels end at 299.
    setGeometry(f.right() - 17, f.top(), 18, f.height());
}

void FieldChoice::showPopup() {
    emit aboutToOpen();
    QComboBox::showPopup();
}

void FieldChoice::focusInEvent(QFocusEvent* event) {
    setGeometry(field_->geometry());
    raise();
    QComboBox::focusInEvent(event);
}

void FieldChoice::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Opening the list also takes the focus away; the box must keep its full width then.
    if (event->reason() != Qt::PopupFocusReason) placeAtRest();
}

}  // namespace participants
