// The group panel of the Top24 variant A window: the choice of a group seeds it into the draws
// of the sex on show.
#include "knockout/common/group_panel.h"
#include "knockout/common/group_seeding.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_seeding.h"
#include "knockout/top24a/top24a_tables.h"
#include "platform/messages.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24a {

void Form_Top24a::groupChosen() {
    feld_anzeigen();
    endPause();
}

void Form_Top24a::seedChosenGroup(int k, const QString& g) {
    groups_->setValue(k, g);
    seedGroupStandings(k, g);
    speichernVorrunde(work_, sex_ == Sex::Women, k, g);
}

void Form_Top24a::seedGroupStandings(int k, const QString& g) {
    const ChosenStandings found = chosenGroupStandings(marks_, work_, g);
    platform::show(found.messages);
    if (!found.standings) return;
    const store::Table& standings = *found.standings;
    store::Table* b = bracket();
    store::Table* o = occupancy();
    const auto p = shownPartition();
    if (!b || !o || !p) return;
    const SeedOutcome out = seedGroup(engine::EngineTables{b, o, players(), kTables, {}},
                                      &registry_, *p, standings, g, k, *prompts_, work_);
    // The player list first, as in every seeding.
    if (out.playersChanged && players()) players()->save();
    if (out.bracketChanged) b->save();
    bracketChanged_ = playersChanged_ = true;
    tellNotReplaced(k, g, out.inPlay);
}

}  // namespace knockout::top24a
