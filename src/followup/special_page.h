#pragma once

#include <QWidget>

class QLabel;
class QStackedWidget;

namespace followup {

// Page 3 of the follow-up window, the frame of the special systems: "BEENDEN", the heading
// that names the chosen system, and the inner page frame whose first page is the
// special-systems selector and whose others are the pages of the systems it opens. The inner
// pages come with the selector and the system pages; this page holds their places.
class SpecialPage : public QWidget {
    Q_OBJECT
  public:
    explicit SpecialPage(QWidget* parent = nullptr);

    QStackedWidget* innerFrame() const { return inner_; }
    QLabel* heading() const { return heading_; }

  signals:
    void closeRequested();

  private:
    QStackedWidget* inner_ = nullptr;
    QLabel* heading_ = nullptr;
};

}  // namespace followup
