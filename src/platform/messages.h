#pragma once

#include <QList>
#include <QString>

// Operator messages: modal message boxes, boxes that close themselves after a time and short
// notices at the mouse position. Screens reach them only through messages(), so that tests can
// put a recorder in place (recording_messages.h) and no test ever waits for an operator.
namespace platform {

enum class Icon { None, Stop, Question, Exclamation, Information };

// The classic button sets, each in its usual order.
enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// The button pressed. TimedOut: a timed box closed itself; None: a notice, or no button given.
enum class Answer { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No, TimedOut };

struct Message {
    enum class Kind {
        Box,     // waits for a button
        Timed,   // waits for a button or closes itself after timeoutMs
        Notice,  // at the mouse position, waits for nothing, goes away after timeoutMs
    };
    Kind kind = Kind::Box;
    QString text;
    QString title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    Answer defaultButton = Answer::None;  // None: the first button of the set
    int timeoutMs = 0;
};

// The buttons of a set, left to right.
QList<Answer> answersOf(Buttons buttons);
// The button that Enter presses: the given default when the set has it, else the first one.
Answer defaultAnswer(const Message& message);

inline constexpr int kNoticeMs = 3000;

class Messages {
  public:
    virtual ~Messages() = default;

    // Shows the message; returns the button pressed (see Answer).
    virtual Answer present(const Message& message) = 0;

    // A modal box with a choice of buttons.
    Answer ask(const QString& text, const QString& title, Icon icon, Buttons buttons,
               Answer defaultButton = Answer::None);
    // A modal box with only "OK".
    void tell(const QString& text, const QString& title = {}, Icon icon = Icon::None);
    // A box that closes itself after the given time unless the operator closes it first.
    Answer timed(const QString& text, int milliseconds, const QString& title = {},
                 Icon icon = Icon::None, Buttons buttons = Buttons::Ok);
    // A short text beside the mouse pointer; returns at once.
    void notice(const QString& text, int milliseconds = kNoticeMs);
    // Takes the notice on screen away before its time is up, once what it said is past.
    virtual void endNotice() {}
};

// The service the screens use: the Qt message boxes unless another one is installed.
Messages& messages();
// Puts a service in place (nullptr: the Qt message boxes again) and returns the one before.
// The caller keeps ownership.
Messages* installMessages(Messages* service);

}  // namespace platform
