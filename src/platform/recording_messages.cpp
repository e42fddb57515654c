/*
 * Answers messages without a screen, taking scripted answers in the order they were queued, and
 * keeps a copy of each message for later inspection.
 */
#include "platform/recording_messages.h"

#include <QtGlobal>

namespace platform {

Answer RecordingMessages::present(const Message& message) {
    recorded_.append(message);
    switch (message.kind) {
        case Message::Kind::Notice:
            noticeOnScreen_ = true;
            return Answer::None;
        case Message::Kind::Timed:
            return Answer::TimedOut;
        case Message::Kind::Box:
            break;
    }
    const QList<Answer> offered = answersOf(message.buttons);
    // A box with one button leaves the queue alone: a scripted Yes outlasts an OK box and answers
    // the Yes/No box after it.
    if (offered.size() < 2 || script_.empty()) return defaultAnswer(message);
    const Answer answer = script_.front();
    script_.pop_front();
    // An unsuitable answer is only warned about; it is used up and returned all the same.
    if (!offered.contains(answer)) {
        qWarning("scripted answer %d is not a button of the box \"%s\"", static_cast<int>(answer),
                 qUtf8Printable(message.text));
    }
    return answer;
}

void RecordingMessages::script(std::initializer_list<Answer> answers) {
    script_.insert(script_.end(), answers.begin(), answers.end());
}

QStringList RecordingMessages::texts() const {
    QStringList out;
    for (const Message& m : recorded_) out.append(m.text);
    return out;
}

void RecordingMessages::clear() {
    recorded_.clear();
    script_.clear();
    noticeOnScreen_ = false;
}

ScopedMessages::ScopedMessages() : previous_(installMessages(&recorder_)) {}

ScopedMessages::~ScopedMessages() {
    installMessages(previous_);
}

}  // namespace platform
