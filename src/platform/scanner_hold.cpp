/*
 * Counts the holds on the scanner in the shared program flags: each ScannerHold adds one while it
 * lives, so overlapping holds add up. An event filter ties such a hold to a widget's visibility.
 */
#include "platform/scanner_hold.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <optional>

#include "platform/program_flags.h"

namespace platform {
namespace {

class ShownHold : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        // A second Show without a Hide between them keeps the existing hold, so the widget counts
        // once.
        if (e->type() == QEvent::Show && !hold_) hold_.emplace();
        if (e->type() == QEvent::Hide) hold_.reset();
        return false;
    }

  private:
    std::optional<ScannerHold> hold_;
};

}  // namespace

ScannerHold::ScannerHold() {
    ++flags().scannerHolds;
}

ScannerHold::~ScannerHold() {
    // The flags may have been set back to their start values meanwhile.
    if (flags().scannerHolds > 0) --flags().scannerHolds;
}

void holdScannerWhileShown(QWidget* widget) {
    // The widget owns the filter, so destroying it also ends a hold still open.
    auto* hold = new ShownHold(widget);
    widget->installEventFilter(hold);
    // A widget already on screen gets no new Show event, so one is passed in by hand.
    if (widget->isVisible()) {
        QEvent shown(QEvent::Show);
        hold->eventFilter(widget, &shown);
    }
}

}  // namespace platform
