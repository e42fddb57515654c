// The group panel of the Top48 window: the choice of a group seeds it into both halves.
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/top48/form_top48.h"
#include "knockout/top48/group_panel.h"
#include "platform/messages.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top48 {

void Form_Top48::chooseGroup(int k) {
    const QString g = groups_->value(k).trimmed();
    if (!g.isEmpty()) {
        const bool drawThere = ensureDraw();
        if (g == QLatin1String(followup::kFalseShown)) {
            groups_->setValue(k, {});
        } else if (drawThere) {
            groups_->showPlacesButton(k, true);
            const auto complete = followup::groupComplete(work_, g);
            groups_->setComplete(k, complete.value_or(false));
            try {
                seedChosenGroup(k, g);
            } catch (const store::StoreError& e) {
                platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                          platform::Icon::Stop);
            }
        }
    }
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
    top48Changed_ = spiChanged_ = true;
    if (!inPlay.isEmpty()) {
        platform::messages().tell(
            QStringLiteral("Gruppe: %1  = \"%2\"\n\nNicht ersetzt:\n").arg(letterOf(k)).arg(g) +
                inPlay.join(u'\n'),
            QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
}

void Form_Top48::showGroupPlaces(int k) {
    const QString g = groups_->value(k).trimmed();
    if (g.isEmpty() || g == QLatin1String(followup::kFalseShown)) return;
    platform::messages().tell(groupPlacesText(work_, g), QString());
}

}  // namespace knockout::top48
