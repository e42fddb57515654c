#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace platform {

// A small window that shows a file's lines while they are written, so that the operator sees
// the run go by; its owner closes it when the file is done.
class EchoWindow : public QWidget {
  public:
    EchoWindow(const QString& title, const QString& objectName, QWidget* parent = nullptr);

    // Adds the line and paints it at once: the writing holds the event loop.
    void append(const QString& line);
    QString text() const;

  private:
    QPlainTextEdit* lines_;
};

}  // namespace platform
