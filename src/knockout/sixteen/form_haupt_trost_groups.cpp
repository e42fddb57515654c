// How the sixteen-player window fills a draw from the group standings: the draw brought on show
// first.
#include "knockout/common/main_consolation_commands.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_tables.h"

namespace knockout::sixteen {

void Form_Haupt_Trost::fillDraw(bool mainDraw) {
    // The draw to fill is brought on show first; a store failure of its participant file ends
    // the fill with the message.
    fillFromGroups(
        mainDraw,
        [this, mainDraw] {
            // A refused save of the schedule's typing keeps the other draw on show: no fill.
            return setOption_M_W(mainDraw ? 1 : 2) ? shownHalf() : std::nullopt;
        },
        [] {}, [this, mainDraw] { return &playerTable(mainDraw ? kTlnHaupt : kTlnTrost); });
}

}  // namespace knockout::sixteen
