#pragma once

#include <QPushButton>
#include <QWidget>

namespace platform {

// The keypad of the score dialogs ("Cmd10erBlock"). A digit key acts when a mouse button goes
// down on it: the right button gives the negative value (a game won by the second player), any
// other button the digit itself. The keys "-", "," and the enter key act on a click.
class Keypad : public QWidget {
    Q_OBJECT
  public:
    explicit Keypad(QWidget* parent = nullptr,
                    const QString& enterCaption = QStringLiteral("E N T E R"));

  signals:
    void digit(int value, bool negative);
    void minusKey();
    void commaKey();
    void enterKey();
};

// One digit key.
class DigitKey : public QPushButton {
    Q_OBJECT
  public:
    DigitKey(int value, QWidget* parent);

  signals:
    void struck(int value, bool negative);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    int value_;
};

}  // namespace platform
