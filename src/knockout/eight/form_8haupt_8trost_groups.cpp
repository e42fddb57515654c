// The group menu of the eight-player window: the group assignment and the two draws filled from
// the group standings.
#include <QFrame>

#include "knockout/common/main_consolation_commands.h"
#include "knockout/eight/form_8haupt_8trost.h"

namespace knockout::eight {

void Form_8Haupt_8Trost::cmdRuvDef() {
    groupAssignmentCommand(DrawKind::Ko8, *this, bracket(), !noDiscipline(), this, groupBar_);
}

void Form_8Haupt_8Trost::cmdHpt() {
    fillDraw(true);
}

void Form_8Haupt_8Trost::cmdTrost() {
    fillDraw(false);
}

void Form_8Haupt_8Trost::fillDraw(bool mainDraw) {
    const Panel panel = mainDraw ? Panel::Haupt : Panel::Trost;
    // Both draws stay on show; a draw built anew is cleared on its own panel.
    fillFromGroups(
        mainDraw,
        [this, panel] {
            groupBar_->hide();
            return half(panel);
        },
        [this, panel] { workIn(panel); }, [this] { return openPlayers(); });
}

}  // namespace knockout::eight
