/*
 * Builds a read-only tool window whose one text field fills it, and adds lines that show before
 * control returns to the caller.
 */
#include "platform/echo_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace platform {

EchoWindow::EchoWindow(const QString& title, const QString& objectName, QWidget* parent)
    : QWidget(parent, Qt::Tool), lines_(new QPlainTextEdit(this)) {
    setObjectName(objectName);
    setWindowTitle(title);
    // Showing the window must not take the activation from the window the operator works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    lines_->setReadOnly(true);
    lines_->setFocusPolicy(Qt::NoFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(lines_);
    resize(420, 240);
}

void EchoWindow::append(const QString& line) {
    lines_->appendPlainText(line);
    lines_->repaint();
}

QString EchoWindow::text() const {
    return lines_->toPlainText();
}

}  // namespace platform
