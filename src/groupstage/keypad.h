#pragma once

#include <QPushButton>
#include <QWidget>

namespace groupstage {

// The keypad of the score dialogs ("Cmd10erBlock"). A digit key acts when a mouse button goes
// down on it: the right button gives the negative value (a game won by player B), any other
// button the digit itself. The keys "-", "," and "E N T E R" act on a click.
class Keypad : public QWidget {
    Q_OBJECT
  public:
    explicit Keypad(QWidget* parent = nullptr);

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

}  // namespace groupstage
