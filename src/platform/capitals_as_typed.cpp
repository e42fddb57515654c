/*
 * Raises text to capitals character by character and applies this to a line edit on each edit by
 * the user.
 */
#include "platform/capitals_as_typed.h"

namespace platform {

QString capitalLetters(QString text) {
    for (QChar& c : text) c = c.toUpper();
    return text;
}

void typeInCapitals(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
        const QString capitals = capitalLetters(typed);
        if (capitals == typed) return;
        const int at = box->cursorPosition();
        // setText does not emit textEdited, so the handler is not entered again, but it moves the
        // cursor to the end.
        box->setText(capitals);
        box->setCursorPosition(at);
    });
}

}  // namespace platform
