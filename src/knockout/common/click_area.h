#pragma once

#include <QLabel>

namespace knockout {

// A borderless area of the window that answers a left click (the sex pictures, the frame round
// the scanner box).
class ClickArea : public QLabel {
    Q_OBJECT
  public:
    ClickArea(const QString& name, const QString& text, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace knockout
