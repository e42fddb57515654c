#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QListWidget;

namespace groupstage {

// The mark column of a group list carries a tooltip of its own that explains the mark. It only
// answers tooltip requests over that column; clicks and double clicks stay with the list, and
// the rest of the list keeps the list's own tooltip.
class MarkTipZone : public QObject {
  public:
    MarkTipZone(QListWidget* list, const QString& tip);

    const QString& toolTip() const { return tip_; }
    // The zone in the coordinates of the list's viewport: right of the widest group code.
    QRect zone() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QListWidget* list_;
    QString tip_;
};

// A transparent area laid over a widget, with a tooltip, that reports a click on it. As a child
// of the widget it covers, it is shown and hidden with it.
class ClickArea : public QWidget {
  public:
    explicit ClickArea(QWidget* covered);

    std::function<void()> clicked;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace groupstage
