/*
 * Turns each convenience call of Messages into one Message and hands it to the virtual present(),
 * so a replacement service sees them all by implementing that one method. messages() chooses the
 * service at each call: the installed one, else a shared Qt one.
 */
#include "platform/messages.h"

#include "platform/qt_messages.h"
#include "platform/swappable.h"

namespace platform {

QList<Answer> answersOf(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return {Answer::Ok};
        case Buttons::OkCancel:
            return {Answer::Ok, Answer::Cancel};
        case Buttons::AbortRetryIgnore:
            return {Answer::Abort, Answer::Retry, Answer::Ignore};
        case Buttons::YesNoCancel:
            return {Answer::Yes, Answer::No, Answer::Cancel};
        case Buttons::YesNo:
            return {Answer::Yes, Answer::No};
        case Buttons::RetryCancel:
            return {Answer::Retry, Answer::Cancel};
    }
    // Reached only by a value outside the enum; it keeps the list from being empty, which first()
    // in defaultAnswer() needs.
    return {Answer::Ok};
}

Answer defaultAnswer(const Message& message) {
    const QList<Answer> offered = answersOf(message.buttons);
    // Answer::None is in no set and so gives the first button: YesNo with None yields Yes, while
    // OkCancel with Cancel keeps Cancel.
    return offered.contains(message.defaultButton) ? message.defaultButton : offered.first();
}

Answer Messages::ask(const QString& text, const QString& title, Icon icon, Buttons buttons,
                     Answer defaultButton) {
    return present({Message::Kind::Box, text, title, icon, buttons, defaultButton, 0});
}

void Messages::tell(const QString& text, const QString& title, Icon icon) {
    present({Message::Kind::Box, text, title, icon, Buttons::Ok, Answer::None, 0});
}

Answer Messages::timed(const QString& text, int milliseconds, const QString& title, Icon icon,
                       Buttons buttons) {
    return present({Message::Kind::Timed, text, title, icon, buttons, Answer::None, milliseconds});
}

void Messages::notice(const QString& text, int milliseconds) {
    present({Message::Kind::Notice, text, {}, Icon::None, Buttons::Ok, Answer::None, milliseconds});
}

namespace {
Swappable<Messages*> installed;
}

Messages& messages() {
    if (installed.installed()) return *installed.installed();
    // Built on the first call that finds no installed service.
    static QtMessages qt;
    return qt;
}

Messages* installMessages(Messages* service) {
    return installed.install(service);
}

}  // namespace platform
