// The group panel of the Top48 window: the choice of a group seeds it into both halves.
#include "knockout/common/group_panel.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/top48/form_top48.h"
#include "platform/messages.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top48 {

void Form_Top48::groupChosen() {
    part_.half = Half::Upper;
    chooseHalf(Half::Upper);
}

void Form_Top48::seedChosenGroup(int k, const QString& g) {
    const ChosenStandings found = chosenGroupStandings(marks_, work_, g);
    platform::show(found.messages);
    if (!found.standings) return;
    const store::Table& standings = *found.standings;
    OverrideAnswer& answer = overrides_[k - 1];
    answer.value.clear();
    QStringList inPlay;
    for (const Half half : {Half::Upper, Half::Lower}) {
        const auto e = engine();
        store::Table* b = bracket();
        const auto p =
            e && b
                ? engine::findPartition(*b, engine::top48System(), Part{part_.sex, half}.key()).ref
                : std::nullopt;
        if (!p) return;
        const SeedOutcome out =
            seedGroup(*e, *b, *p, standings, g, k, half, answer, *prompts_, work_);
        inPlay << out.inPlay;
        engine::OpResult r;
        r.bracketChanged = out.bracketChanged;
        r.playersChanged = out.playersChanged;
        // The player list first: a save cut short between the two then leaves rows the bracket
        // does not use yet, not players the list does not know.
        if (r.changed()) {
            if (players() && out.playersChanged) players()->save();
            if (b) b->save();
        }
    }
    bracketChanged_ = playersChanged_ = true;
    tellNotReplaced(k, g, inPlay);
}

}  // namespace knockout::top48
