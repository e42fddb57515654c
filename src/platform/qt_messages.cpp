/*
 * Puts messages on screen in two ways. Boxes and timed boxes run modally and return the operator's
 * answer; a notice is a separate label that closes itself while the caller goes on at once with
 * Answer::None. The button list built for a box ties each button to its Answer, so the default
 * button and the result are both found through it. Only the notice leaves state behind, a guarded
 * pointer that turns null when the label is deleted.
 */
#include "platform/qt_messages.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <utility>

#include "platform/window_owner.h"

namespace platform {

namespace {

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
        case Icon::None:
            return QMessageBox::NoIcon;
        case Icon::Stop:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Button texts are set here rather than left to a translation file that may be missing.
std::pair<QMessageBox::StandardButton, QString> boxButton(Answer answer) {
    // Cancel and Abort carry the same caption, so only the button itself tells them apart, not its
    // text. None and TimedOut are results without a button.
    switch (answer) {
        case Answer::Ok:
            return {QMessageBox::Ok, QStringLiteral("OK")};
        case Answer::Cancel:
            return {QMessageBox::Cancel, QStringLiteral("Abbrechen")};
        case Answer::Abort:
            return {QMessageBox::Abort, QStringLiteral("Abbrechen")};
        case Answer::Retry:
            return {QMessageBox::Retry, QStringLiteral("Wiederholen")};
        case Answer::Ignore:
            return {QMessageBox::Ignore, QStringLiteral("Ignorieren")};
        case Answer::Yes:
            return {QMessageBox::Yes, QStringLiteral("Ja")};
        case Answer::No:
            return {QMessageBox::No, QStringLiteral("Nein")};
        case Answer::None:
        case Answer::TimedOut:
            break;
    }
    return {QMessageBox::NoButton, {}};
}

// Texts come with carriage returns as line breaks as often as with line feeds.
QString displayText(QString text) {
    // Pairs go first: replacing single carriage returns first would turn one "\r\n" into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

}  // namespace

Answer QtMessages::present(const Message& message) {
    if (message.kind == Message::Kind::Notice) {
        showNotice(message);
        return Answer::None;
    }
    return showBox(message);
}

Answer QtMessages::showBox(const Message& message) {
    QMessageBox box(boxIcon(message.icon), message.title, displayText(message.text),
                    QMessageBox::NoButton, ownerWindow());
    box.setObjectName(QStringLiteral("Meldung"));
    box.setTextFormat(Qt::PlainText);  // "<" and "&" in texts are meant literally
    QList<std::pair<QAbstractButton*, Answer>> buttons;
    for (Answer a : answersOf(message.buttons)) {
        const auto [standard, caption] = boxButton(a);
        QPushButton* b = box.addButton(standard);
        b->setText(caption);
        b->setObjectName(caption);
        buttons.append({b, a});
    }
    const Answer preset = defaultAnswer(message);
    for (const auto& [button, answer] : std::as_const(buttons)) {
        if (answer == preset) box.setDefaultButton(static_cast<QPushButton*>(button));
    }
    bool timedOut = false;
    // A timed message without a positive timeout waits like an ordinary box.
    if (message.kind == Message::Kind::Timed && message.timeoutMs > 0) {
        // The box is the timer's context object, so an answer given in time destroys the box and
        // the pending timer call with it. The captured locals therefore outlive every call of the
        // lambda.
        QTimer::singleShot(message.timeoutMs, &box, [&box, &timedOut] {
            timedOut = true;
            box.done(QMessageBox::NoButton);
        });
    }
    box.exec();
    // Checked before the buttons, because the timeout closes the box without a click.
    if (timedOut) return Answer::TimedOut;
    for (const auto& [button, answer] : std::as_const(buttons)) {
        if (box.clickedButton() == button) return answer;
    }
    return Answer::None;
}

void QtMessages::endNotice() {
    if (notice_) notice_->close();
}

void QtMessages::showNotice(const Message& message) {
    // The old label deletes itself after closing, and notice_ is pointed at the new one below.
    if (notice_) notice_->close();
    auto* label =
        new QLabel(displayText(message.text), nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    label->setObjectName(QStringLiteral("Hinweis"));
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_DeleteOnClose);
    label->setAttribute(Qt::WA_ShowWithoutActivating);
    label->setPalette(QToolTip::palette());
    label->setFont(QToolTip::font());
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(4);
    label->adjustSize();
    // Beside the pointer, kept on the screen the pointer is on.
    QPoint at = QCursor::pos() + QPoint(12, 12);
    if (const QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect area = screen->availableGeometry();
        // The left and top edges win if the label is larger than the screen, so its beginning
        // stays readable. On a screen from 0 to 1919, a 200 pixel label with the pointer at 1900
        // moves from 1912 to 1719.
        at.setX(qMax(area.left(), qMin(at.x(), area.right() - label->width())));
        at.setY(qMax(area.top(), qMin(at.y(), area.bottom() - label->height())));
    }
    label->move(at);
    label->show();
    // The timer belongs to this label and dies with it, so the timer of a replaced notice cannot
    // close its successor.
    QTimer::singleShot(message.timeoutMs > 0 ? message.timeoutMs : kNoticeMs, label,
                       &QWidget::close);
    notice_ = label;
}

}  // namespace platform
