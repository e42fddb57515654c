#pragma once

#include <QLabel>
#include <QPointer>

#include "platform/messages.h"

namespace platform {

// The messages on screen: QMessageBox with German button texts for boxes and timed boxes, a
// tooltip-like label beside the mouse pointer for notices.
class QtMessages : public Messages {
  public:
    Answer present(const Message& message) override;
    void endNotice() override;

    // The notice on screen, if any (one at a time: a new notice replaces the old one).
    QLabel* currentNotice() const { return notice_; }

  private:
    Answer showBox(const Message& message);
    void showNotice(const Message& message);

    QPointer<QLabel> notice_;
};

}  // namespace platform
