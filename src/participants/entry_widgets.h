#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

// Small controls of the participant entry screen.
namespace participants {

// Limits what can be typed into a field to its width and turns letters to upper case: every
// letter, or only the first character of the field. A pattern, when given, is what each
// character must be. Text put in by the program is not checked (the store checks it).
class FieldValidator : public QValidator {
    Q_OBJECT
  public:
    enum class Case { Keep, Upper, FirstUpper };
    FieldValidator(int width, Case mode, QObject* parent, QString allowed = {});
    State validate(QString& input, int& pos) const override;

  private:
    int width_;
    Case mode_;
    QString allowed_;  // characters allowed; empty: any
};

// A text field whose whole text can be dragged out with the mouse.
class DragLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    QPoint pressAt_;
    bool pressed_ = false;
};

// A label that reports a right click.
class ClickLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  signals:
    void clicked();
    void rightClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A button that also reports a right click with exactly Ctrl and Alt held.
class GestureButton : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;

  signals:
    void ctrlAltRightClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The drop-down list beside a field: narrow at rest, as wide as its field while it has the
// focus. It tells before its list opens, so that the field's entry can be preselected.
class FieldChoice : public QComboBox {
    Q_OBJECT
  public:
    FieldChoice(QLineEdit* field, QWidget* parent);
    void placeAtRest();
    void showPopup() override;

  signals:
    void aboutToOpen();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QLineEdit* field_;
};

}  // namespace participants
