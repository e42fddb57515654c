#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "knockout/engine/tree.h"

class QMenu;
class QPoint;
class QWidget;

namespace knockout {

// A slot label's name as the slot menus read it; nothing for a name that is no slot.
std::optional<engine::SlotName> slotNameOf(const QString& slot);
// A start slot of the first round: an odd R slot.
bool isFirstRoundSlot(const QString& slot);

class SlotLabel;

// What a slot label's menu goes by: its colour (called, ready) and whether it is a start slot of
// the first round.
struct SlotOffer {
    bool called;
    bool ready;
    bool firstRound;
};
// Nothing without a label or on a final slot, which has no menu.
std::optional<SlotOffer> slotOffer(const SlotLabel* label, const QString& slot);

// The slot menu "Menu_Feld" of the main and consolation windows, put together entry by entry,
// with the umpire-sheet submenu "Menu_Schiri" at its end. The menu goes when it closes.
class SlotMenu {
  public:
    explicit SlotMenu(QWidget* window);

    void add(const QString& text, const std::function<void()>& run, bool enabled = true);
    void separator();
    // After a separator, the submenu with "Direkt drucken" and "Markierung entfernen".
    void sheets(const QString& caption, const std::function<void()>& print,
                const std::function<void()>& unmark);
    void popup(const QPoint& at);

  private:
    QWidget* window_;
    QMenu* menu_;
};

}  // namespace knockout
