#pragma once

#include <QList>
#include <QStringList>
#include <deque>
#include <initializer_list>

#include "platform/messages.h"

namespace platform {

// Test double of the message service: records every message exactly as given and answers at
// once. A scripted answer goes to the next message that offers a choice (a box with two or
// more buttons); without one that box answers with its default button. Boxes with only one
// button answer with it, timed boxes answer TimedOut (nobody pressed anything), notices None.
class RecordingMessages : public Messages {
  public:
    Answer present(const Message& message) override;
    void endNotice() override { noticeOnScreen_ = false; }

    void script(Answer answer) { script_.push_back(answer); }
    void script(std::initializer_list<Answer> answers);
    int pendingAnswers() const { return static_cast<int>(script_.size()); }

    const QList<Message>& recorded() const { return recorded_; }
    QStringList texts() const;
    int count() const { return static_cast<int>(recorded_.size()); }
    const Message& last() const { return recorded_.back(); }  // only when count() > 0
    // A notice was given and not taken away since (the recorder's notices never time out).
    bool noticeOnScreen() const { return noticeOnScreen_; }
    void clear();

  private:
    QList<Message> recorded_;
    std::deque<Answer> script_;
    bool noticeOnScreen_ = false;
};

// Installs a fresh RecordingMessages for its lifetime and puts the previous service back.
class ScopedMessages {
  public:
    ScopedMessages();
    ~ScopedMessages();
    ScopedMessages(const ScopedMessages&) = delete;
    ScopedMessages& operator=(const ScopedMessages&) = delete;

    RecordingMessages& operator*() { return recorder_; }
    RecordingMessages* operator->() { return &recorder_; }

  private:
    RecordingMessages recorder_;
    Messages* previous_;
};

}  // namespace platform
