// The seeding panel of the Top24 variant B window: a pick seeds places 1-4 of the group into
// the four start positions of its letter in the main draw of the sex on show.
#include <algorithm>

#include "followup/top/evaluation_marks.h"
#include "groupstage/standings.h"
#include "knockout/common/group_seeding.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/top24b/form_top24.h"
#include "knockout/top24b/seed_panel.h"
#include "knockout/top24b/top24b_seeding.h"
#include "platform/messages.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24b {

void Form_Top24::chooseGroup(int k) {
    const QString g = seeds_->value(k).trimmed();
    if (!g.isEmpty()) {
        // A missing draw, or one of another size, is built anew; the panel then starts over and
        // the box takes its own value back.
        const bool drawThere = ensureDraw();
        seeds_->setValue(k, g);
        if (g == QLatin1String(followup::kFalseShown)) {
            seeds_->setValue(k, {});
        } else if (drawThere) {
            seeds_->showPlacesButton(k, true);
            seeds_->setComplete(k, followup::groupComplete(work_, g).value_or(false));
            const followup::Evaluation ran =
                followup::spez_auswertung(followup::programMarks(), work_, g);
            for (const platform::Message& m : ran.messages) platform::messages().present(m);
            try {
                // A value whose game table or standings are missing seeds nothing.
                if (work_.tableExists(g) && work_.tableExists(groupstage::standingsTableName(g)))
                    seedGroup(k, g);
                saveGroup(k, g);
            } catch (const store::StoreError& e) {
                platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                          platform::Icon::Stop);
            }
        }
    }
    feld_anzeigen();
}

void Form_Top24::seedGroup(int k, const QString& g) {
    const store::Table standings =
        store::Table::load(work_.tablePath(groupstage::standingsTableName(g)));
    const auto e = engine();
    store::Table* b = bracket();
    const auto p = shownPartition();
    if (!e || !b || !p) return;
    // With the switch on, the women's draw takes places 5-8 for places 17-32; a group without
    // a place 5 starts at its last-placed player.
    int first = 0;
    if (seeds_->trostrunde() && sex_ == Sex::Women)
        first = std::min(4, std::max(0, standings.recordCount() - 1));
    const auto starts = letterSlots(k);
    engine::OpResult all;
    const auto merge = [&all](const engine::OpResult& r) {
        all.bracketChanged |= r.bracketChanged;
        all.playersChanged |= r.playersChanged;
        all.occupancyChanged |= r.occupancyChanged;
        if (!r.refusal.isEmpty())
            all.refusal += (all.refusal.isEmpty() ? QString() : QStringLiteral("\n")) + r.refusal;
    };
    // A seeded player who has played or is at a table stays where he is.
    const auto inPlay = [&](engine::SlotName slot) {
        engine::OpResult refused;
        refused.refusal = e->seedRefusal(*p, slot);
        merge(refused);
        return !refused.refusal.isEmpty();
    };
    for (int place = 0; place < 4; ++place) {
        const engine::SlotName slot = starts[place];
        const int row = p->tableRow(engine::top24bSystem().locate(slot)->row());
        const QString present = b->trimmed(row, "Spi").trimmed();
        const int source = first + place;
        if (source < standings.recordCount()) {
            const engine::PlayerData player = standingsPlayer(standings, source, g, work_);
            if (!present.isEmpty()) {
                if (sameSeed(*b, row, standings, source, player) || inPlay(slot)) continue;
                if (!prompts_->confirm(replaceSeedQuestion(*b, row, player, k))) continue;
            }
            merge(e->placeStart(*p, slot, player));
        } else if (!present.isEmpty()) {
            if (inPlay(slot)) continue;
            if (prompts_->confirm(blankSeedQuestion(*b, row)))
                merge(e->removeStart(*p, slot, false));
        }
    }
    all.bracketChanged = all.playersChanged = true;
    apply(all);
}

void Form_Top24::saveGroup(int k, const QString& g) {
    groups_[sex_ == Sex::Men ? 0 : 1][std::size_t(k - 1)] = g;
    seeds_->setLetterHints(groups_[sex_ == Sex::Men ? 0 : 1]);
    savePick(work_, sex_ == Sex::Women, k, g);
}

void Form_Top24::showStandings(const QString& g, bool complete) {
    const QString warning = complete ? QString()
                                     : QStringLiteral(
                                           "\n\nACHTUNG:  Fehlende Sätze !\nEventuell abwesender "
                                           "Spieler nicht gesperrt ?");
    platform::messages().tell(groupPlacesText(work_, g, warning), QString());
}

}  // namespace knockout::top24b
