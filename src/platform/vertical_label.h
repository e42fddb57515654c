#pragma once

#include <QString>
#include <QWidget>

namespace platform {

// A caption written from bottom to top, as narrow as one line of its font. A pressable one
// shows the pointing hand and says when it was clicked, like a button.
class VerticalLabel : public QWidget {
    Q_OBJECT
  public:
    VerticalLabel(const QString& text, QWidget* parent);
    const QString& text() const { return text_; }
    void setPressable(bool on);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    void clicked();

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString text_;
    bool pressable_ = false;
};

}  // namespace platform
