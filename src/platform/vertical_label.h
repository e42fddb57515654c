#pragma once

#include <QString>
#include <QWidget>

namespace platform {

// A caption written from bottom to top, as narrow as one line of its font.
class VerticalLabel : public QWidget {
    Q_OBJECT
  public:
    VerticalLabel(const QString& text, QWidget* parent);
    const QString& text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QString text_;
};

}  // namespace platform
