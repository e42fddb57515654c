#pragma once

#include <QString>
#include <array>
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

// The slot menu "Menu_Feld" of the knock-out windows, put together entry by entry, with the
// umpire-sheet submenu "Menu_Schiri" at its end. The menu goes when it closes.
class SlotMenu {
  public:
    explicit SlotMenu(QWidget* window);
    QMenu* menu() const { return menu_; }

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

// The windows whose slot menus differ in their captions.
enum class SlotMenuKind { Sixteen, Eight, Top };
// What an entry of a slot menu runs.
enum class SlotAction {
    CallSchedule,
    CallHand,
    Winner,
    TakeBack,
    ChangeWinner,
    Bye,
    AutoByes,
    Place,
    Remove,
    PrintSheet,
    RemoveMark
};
// What a slot's menu offers: the slot's offer, whether it holds a name, whether the window works
// with calls (else the calls and the take-back of an uncalled pair are greyed), whether its
// system has the automatic byes of the first round.
struct SlotMenuState {
    SlotOffer offer;
    bool occupied;
    bool withCalls;
    bool autoByes;
};
class BracketWindowBase;
// An entry's slot operation of the window on the slot; the automatic byes, which each window
// runs on its own terms, are left to the caller.
void runSlotAction(BracketWindowBase& window, SlotAction action, const QString& slot);

// The entries of the one table the state offers, in its order, each running its action.
void fillSlotMenu(SlotMenu& menu, SlotMenuKind kind, const SlotMenuState& state,
                  const std::function<void(SlotAction)>& run);

}  // namespace knockout
