// The group menu bar of the sixteen-player window: the group assignment and the two draws
// filled from the group standings.
#include <QFrame>

#include "knockout/common/draw_fill.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/player_tables.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "platform/messages.h"
#include "store/store_error.h"

namespace knockout::sixteen {

void Form_Haupt_Trost::cmdRuvDef() {
    groupAssignmentCommand(DrawKind::Ko16, *this, bracket(), !noDiscipline(), this, groupBar_);
}

void Form_Haupt_Trost::cmdHpt() {
    fillDraw(true);
}

void Form_Haupt_Trost::cmdTrost() {
    fillDraw(false);
}

void Form_Haupt_Trost::fillDraw(bool mainDraw) {
    if (!drawBuildingAllowed(DrawKind::Ko16, work_, !noDiscipline(), bracket(), groupBar_)) return;
    barCode8Pause_ = true;
    const auto half = setOption_M_W(mainDraw ? 1 : 2) ? shownHalf() : std::nullopt;
    if (!half) {
        endPause();
        return;
    }
    store::Table& b = *bracket();
    const Rebuild rebuild = askRebuild(b, *half, 16, mainDraw);
    if (rebuild == Rebuild::Keep) {
        endPause();
        return;
    }
    if (rebuild == Rebuild::Replace) {
        // The draw as freshly built: its calls give their tables back, results and plans go.
        onPartition(
            [](engine::Engine& e, const engine::PartitionRef& h) { return e.clearPartition(h); });
    }
    try {
        const char* name = mainDraw ? kTlnHaupt : kTlnTrost;
        const auto players = [this, name] {
            createMissingPlayerTables(session_, callerTraits(PickerCaller::Ko16));
            if (!session_.isOpen(store::Session::aliasOf(QLatin1String(name))))
                session_.open(QLatin1String(name));
            return &session_.get(store::Session::aliasOf(QLatin1String(name)));
        };
        const std::vector<platform::Message> messages = fillFromStandings(
            work_, DrawKind::Ko16, mainDraw, aktivD0_, Ueberschrift(), players, b, *half);
        showMessages(messages);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    top48Changed_ = true;
    feld_anzeigen();
    endPause();
}

}  // namespace knockout::sixteen
