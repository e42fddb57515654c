// How the eight-player window fills a draw from the group standings: on its own panel, both
// draws staying on show.
#include <QFrame>

#include "knockout/common/main_consolation_commands.h"
#include "knockout/eight/form_8haupt_8trost.h"

namespace knockout::eight {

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
