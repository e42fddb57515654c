// The group menu of the eight-player window: the group assignment and the two draws filled from
// the group standings.
#include <QFrame>

#include "knockout/common/draw_fill.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/player_tables.h"
#include "knockout/eight/eight_tables.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "platform/messages.h"
#include "store/store_error.h"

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
    if (!drawBuildingAllowed(DrawKind::Ko8, work_, !noDiscipline(), bracket(), groupBar_)) return;
    barCode8Pause_ = true;
    groupBar_->hide();
    const Panel panel = mainDraw ? Panel::Haupt : Panel::Trost;
    const auto h = half(panel);
    if (!h) {
        endPause();
        return;
    }
    store::Table& b = *bracket();
    const Rebuild rebuild = askRebuild(b, *h, 8, mainDraw);
    if (rebuild == Rebuild::Keep) {
        endPause();
        return;
    }
    if (rebuild == Rebuild::Replace) {
        // The draw as freshly built: its calls give their tables back, results go; the other
        // draw and the sixteen-player window's tables keep theirs.
        workIn(panel);
        onPartition(
            [](engine::Engine& e, const engine::PartitionRef& p) { return e.clearPartition(p); });
    }
    try {
        const std::vector<platform::Message> messages = fillFromStandings(
            work_, DrawKind::Ko8, mainDraw, aktivD0_, Ueberschrift(),
            [this] { return openPlayers(); }, b, *h);
        showMessages(messages);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    top48Changed_ = true;
    feld_anzeigen();
    endPause();
}

}  // namespace knockout::eight
