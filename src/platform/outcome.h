#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "platform/messages.h"

// What a step of logic hands back instead of talking to the operator itself: whether it was done,
// and the messages the operator is to see, in order. The logic runs in tests without the message
// service; the screen (or a thin command beside it) shows the messages with show().
namespace platform {

struct Outcome {
    bool done = true;
    std::vector<Message> messages;

    explicit operator bool() const { return done; }
};

// A box with only "OK", as Messages::tell shows it.
inline Message toTell(const QString& text, const QString& title = {}, Icon icon = Icon::None) {
    return {Message::Kind::Box, text, title, icon, Buttons::Ok, Answer::None, 0};
}

// A step that was not done, with the one message that says why.
inline Outcome refused(Message why) {
    return {false, {std::move(why)}};
}

// Shows the messages one after the other through messages().
inline void show(const std::vector<Message>& list) {
    for (const Message& m : list) messages().present(m);
}

// Shows the outcome's messages and returns whether the step was done.
inline bool show(const Outcome& outcome) {
    show(outcome.messages);
    return outcome.done;
}

}  // namespace platform
