// The slot menu as both main and consolation windows offer it, on the draw area worked in.
#include "knockout/common/draw_area.h"
#include "knockout/common/main_consolation_window.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/slot_menu.h"

namespace knockout {

// Offers the menu for one slot; a slot without an offer opens nothing. The state handed to the
// menu records whether the slot's label holds any text and whether the window works with calls.
void MainConsolationWindow::slotMenu(const QString& slot, const QPoint& globalPos,
                                     const std::function<void()>& workIn) {
    const SlotLabel* label = area_->slotLabel(slot);
    const auto offer = slotOffer(label, slot);
    if (!offer) return;
    SlotMenu menu(this);
    const SlotMenuState state{*offer, !label->text().trimmed().isEmpty(), mitAufruf_, true};
    const SlotMenuKind kind =
        system_.kind == DrawKind::Ko8 ? SlotMenuKind::Eight : SlotMenuKind::Sixteen;
    // `workIn` runs before the action, so that the window has turned to the clicked draw by the
    // time the action reads its state.
    fillSlotMenu(menu, kind, state, [this, slot, workIn](SlotAction a) {
        if (workIn) workIn();
        runSlotAction(a, slot);
    });
    menu.popup(globalPos);
}

// Two actions are handled by the window itself, the rest by the shared function of the same name.
// The `knockout::` prefix is needed: without it the call would find this member instead.
void MainConsolationWindow::runSlotAction(SlotAction action, const QString& slot) {
    if (action == SlotAction::AutoByes)
        freilos_autom();
    else if (action == SlotAction::ChangeWinner)
        changeWinner(slot);
    else
        knockout::runSlotAction(*this, action, slot);
}

}  // namespace knockout
