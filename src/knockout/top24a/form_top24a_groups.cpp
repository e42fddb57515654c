// The group panel of the Top24 variant A window: the choice of a group seeds it into the draws
// of the sex on show.
#include "knockout/engine/top24a_layout.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_seeding.h"
#include "knockout/top24a/top24a_tables.h"
#include "knockout/top48/group_panel.h"
#include "knockout/top48/group_seeding.h"
#include "platform/messages.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24a {

void Form_Top24a::chooseGroup(int k) {
    const QString g = groups_->value(k).trimmed();
    if (!g.isEmpty()) {
        const bool drawThere = ensureDraw();
        if (g == QLatin1String(followup::kFalseShown)) {
            groups_->setValue(k, {});
        } else if (drawThere) {
            groups_->setValue(k, g);
            groups_->showPlacesButton(k, true);
            groups_->setComplete(k, followup::groupComplete(work_, g).value_or(false));
            try {
                seedChosenGroup(k, g);
                speichernVorrunde(work_, sex_ == Sex::Women, k, g);
            } catch (const store::StoreError& e) {
                platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                          platform::Icon::Stop);
            }
        }
    }
    feld_anzeigen();
    endPause();
}

void Form_Top24a::seedChosenGroup(int k, const QString& g) {
    const top48::ChosenStandings found = top48::chosenGroupStandings(marks_, work_, g);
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
    top48Changed_ = spiChanged_ = true;
    if (!out.inPlay.isEmpty()) {
        platform::messages().tell(QStringLiteral("Gruppe: %1  = \"%2\"\n\nNicht ersetzt:\n")
                                          .arg(QChar(u'A' + (k - 1)))
                                          .arg(g) +
                                      out.inPlay.join(u'\n'),
                                  QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
}

void Form_Top24a::showGroupPlaces(int k) {
    const QString g = groups_->value(k).trimmed();
    if (g.isEmpty() || g == QLatin1String(followup::kFalseShown)) return;
    platform::messages().tell(top48::groupPlacesText(work_, g), QString());
}

}  // namespace knockout::top24a
