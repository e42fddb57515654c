#pragma once

#include <QString>
#include <vector>

#include "followup/top/top_system_def.h"

// What a TOP page shows, as the builders and readiness rules read it: the text of every slot's
// box, every slot's completion mark, the winning-games option and the class. The page fills it
// from its controls; the logic never touches a widget.
namespace followup {

struct PageState {
    std::vector<QString> boxes;  // per slot of the system: the combo's value or the typed code
    std::vector<bool> marks;     // per slot: its completion mark ticked
    int optionE = 1;             // Optiongroup_E: 1 "3-Gewinn Sätze", 2 "4-Gewinn Sätze"
    QString klasse;              // Txt_Disziplin
    bool building = false;       // a build of the page is running

    static PageState of(const SystemDef& system) {
        PageState s;
        s.boxes.resize(system.groupSlots.size());
        s.marks.resize(system.groupSlots.size(), false);
        return s;
    }
    QString box(int slot) const { return slot < static_cast<int>(boxes.size()) ? boxes[slot] : ""; }
    bool mark(int slot) const { return slot < static_cast<int>(marks.size()) && marks[slot]; }
    int winningGames() const { return optionE == 1 ? 3 : 4; }
};

}  // namespace followup
