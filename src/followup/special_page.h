#pragma once

#include <QWidget>

#include "followup/top/top_context.h"
#include "followup/top/top_system_def.h"

class QFrame;
class QLabel;
class QStackedWidget;

namespace followup {

class TopPage;

// Page 3 of the follow-up window, the frame of the special systems: "BEENDEN", the indicator
// that names the chosen system, and the inner page frame whose first page is the
// special-systems selector and whose others are the pages of the systems it opens.
class SpecialPage : public QWidget {
    Q_OBJECT
  public:
    SpecialPage(TopContext& ctx, QWidget* parent = nullptr);

    QStackedWidget* innerFrame() const { return inner_; }
    QLabel* heading() const { return heading_; }

    // The page of a system on its inner page; nullptr for a system whose page is not built.
    TopPage* page(TopSystem system) const;

    // What a button of the selector does for a TOP system: the indicator shows the caption, the
    // system's inner page comes to the front, and its male option is clicked.
    void showSystem(TopSystem system, const QString& indicatorCaption);

  signals:
    void closeRequested();

  private:
    QStackedWidget* inner_ = nullptr;
    QFrame* indicator_ = nullptr;
    QLabel* heading_ = nullptr;
};

// The inner page of a system on the special page: "TOP 16 normal" 1 .. "Top12 6-6" 6.
int innerPageOf(TopSystem system);

}  // namespace followup
