#pragma once

#include <QFrame>
#include <QStringList>

// An information box in front of a page of the bridge window: hidden until its button shows it
// with the focus, hidden again by "Info schließen" or when the focus leaves it.
namespace bridge {

class InfoBox : public QFrame {
    Q_OBJECT
  public:
    // Each text is one paragraph. closeButton: the box has "Info schließen" and hides when the
    // focus leaves it; without, it stays until it is clicked or hidden.
    InfoBox(const char* name, const QStringList& texts, bool closeButton, QWidget* parent);

    // Shows the box in the middle of its page, in front, with the focus.
    void present();

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  signals:
    void clicked();

  private:
    void focusMoved(QWidget* now);
};

}  // namespace bridge
