// The slot menu of the sixteen-player window and the operations on the road of a match.
#include "knockout/common/settings_panel.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_board.h"

namespace knockout::sixteen {

void Form_Haupt_Trost::menu_rc(const QString& slot, const QPoint& globalPos) {
    groupBar_->hide();
    settings_->hide();
    slotMenu(slot, globalPos);
}

void Form_Haupt_Trost::freilos_autom() {
    if (refusedWithoutDiscipline()) return;
    onPartition([](engine::Engine& e, const engine::PartitionRef& half) {
        return e.autoByesFirstRound(half);
    });
}

// The player picker's view of the window.

PickerView Form_Haupt_Trost::view() const {
    PickerView v;
    v.aktivD0 = aktivD0_;
    v.ko48Teil = ko48Teil_;
    return v;
}

void Form_Haupt_Trost::markChanged(bool bracketTable, bool) {
    bracketChanged_ |= bracketTable;
}

}  // namespace knockout::sixteen
