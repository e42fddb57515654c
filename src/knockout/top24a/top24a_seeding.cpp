/*
 * Puts the six placed players of one preliminary group on the six start slots of its letter, one
 * place after the other. For each place the slot's occupant in the bracket is compared with the
 * standings, and the slot is then left alone, filled, refilled or emptied. An occupied slot
 * changes only after the engine raises no refusal and the operator says yes. Two engines work on
 * the same tables and differ only in who answers their questions; the refusals and change flags of
 * both gather in one SeedOutcome.
 */
#include "knockout/top24a/top24a_seeding.h"

#include "knockout/common/group_seeding.h"
#include "knockout/common/special_picks.h"
#include "knockout/engine/top24a_layout.h"
#include "shell/table_defs.h"

namespace knockout::top24a {

using engine::SlotName;

namespace {

// Answers yes to the engine's own removal question: the operator has just been asked.
class AnsweredYes : public engine::Prompts {
  public:
    // Only a reference is kept, so the inner prompts must outlive this object.
    explicit AnsweredYes(engine::Prompts& inner) : inner_(inner) {}
    std::optional<engine::ScoreResult> askScore(const engine::ScoreRequest& r) override {
        return inner_.askScore(r);
    }
    std::optional<QString> askCorrection(const QString& current, int games) override {
        return inner_.askCorrection(current, games);
    }
    std::optional<int> chooseTable(const std::vector<int>& free, std::optional<int> planned,
                                   engine::PopupPlace place) override {
        return inner_.chooseTable(free, planned, place);
    }
    // Whatever the question, it never reaches the operator; use this class only for a step already
    // agreed to.
    bool confirm(const engine::Question&) override { return true; }
    void notify(const engine::Notice& n) override { inner_.notify(n); }

  private:
    engine::Prompts& inner_;
};

// Shared opening of both questions. The occupant's club is cut to 14 characters here, while
// replaceQuestion shows the new club in full.
QString occupantLine(const QString& name, const QString& club) {
    return QStringLiteral("   belegt mit:     ") + name.trimmed() + u' ' + club.left(14) +
           QStringLiteral("\n\n");
}

}  // namespace

// For k = 3 the letter is 'C', and the start of group 'C' with groupPlace 5 lands in out[4]. The
// order of the starts in the layout does not matter.
std::array<SlotName, 6> seedSlots(int k) {
    std::array<SlotName, 6> out{};
    const char letter = static_cast<char>('A' + (k - 1));
    for (const engine::StartDef& s : engine::top24aSystem().starts)
        if (s.group == letter && s.groupPlace >= 1 && s.groupPlace <= 6)
            out[s.groupPlace - 1] = s.slot;
    return out;
}

QString replaceQuestion(const QString& occupant, const QString& occupantClub,
                        const QString& newName, const QString& newClub) {
    return occupantLine(occupant, occupantClub) + QStringLiteral("AUSTAUSCHEN:  ") +
           newName.trimmed() + u' ' + newClub.trimmed() + QStringLiteral("  ?? ");
}

QString leerfeldQuestion(const QString& occupant, const QString& occupantClub) {
    return occupantLine(occupant, occupantClub) +
           QStringLiteral("fehlender Teiln. deshalb 'LEERFELD'  erzeugen  ?? ");
}

SeedOutcome seedGroup(const engine::EngineTables& tables, const engine::PlayerRegistry* registry,
                      const engine::PartitionRef& part, const store::Table& standings,
                      const QString& group, int k, engine::Prompts& prompts,
                      const store::WorkFolder& folder) {
    SeedOutcome out;
    const auto now = [] { return QDateTime::currentDateTime(); };
    // Checks and placements run here, so anything this engine asks goes to the operator.
    engine::Engine seeding(engine::top24aSystem(), tables, registry, prompts, now);
    AnsweredYes yes(prompts);
    engine::Engine afterQuestion(engine::top24aSystem(), tables, registry, yes, now);
    // A reference to the table the engines work on, not a copy taken before the loop.
    const store::Table& bracket = *tables.bracket;
    const engine::SystemLayout& L = engine::top24aSystem();
    const auto starts = seedSlots(k);
    // The flags are or-ed, so a later slot without a change cannot clear what an earlier one
    // reported.
    const auto take = [&out](const engine::OpResult& r) {
        if (!r.refusal.isEmpty()) out.inPlay << r.refusal;
        out.bracketChanged |= r.bracketChanged;
        out.playersChanged |= r.playersChanged;
    };
    for (int i = 0; i < 6; ++i) {
        const SlotName slot = starts[i];
        // blockRow counts within the part of the shown sex, at within the whole table; the bracket
        // is read with at, the part is asked with blockRow.
        const int blockRow = L.locate(slot)->row();
        const int at = part.tableRow(blockRow);
        const QString occupant = bracket.trimmed(at, "Spi");
        const QString occupantClub = bracket.text(at, "Verein");
        // i counts from 0: with four standings rows, i = 4 and 5, the places 5 and 6, come here.
        if (i >= standings.recordCount()) {
            // The group is short of this place: the slot becomes empty on the operator's yes.
            if (occupant.isEmpty()) continue;
            // Asked before the operator is, so that nobody confirms a removal the engine would
            // refuse.
            const QString refusal = seeding.seedRefusal(part, slot);
            if (!refusal.isEmpty()) {
                out.inPlay << refusal;
                continue;
            }
            if (!prompts.confirm({leerfeldQuestion(occupant, occupantClub), QString()})) continue;
            // The operator has just agreed; through the other engine the removal question would
            // come a second time.
            take(afterQuestion.removeStart(part, slot));
            continue;
        }
        const engine::PlayerData player = standingsPlayer(standings, i, group, folder);
        if (!occupant.isEmpty()) {
            // Names count as equal when their first 20 characters agree; a difference from
            // character 21 on is not seen.
            const bool same =
                bracket.intOr0(at, "Lfd_nr") == part.record(blockRow) &&
                bracket.text(at, "Spi").left(20) == standings.text(i, "Name_a").left(20) &&
                bracket.trimmed(at, "Verein") == standings.trimmed(i, "Verein_a");
            // Leaving before the refusal check keeps a slot that needs no change out of inPlay,
            // even when its match is already called.
            if (same) continue;
            // Another player is never put on a slot whose match is called or played.
            const QString refusal = seeding.seedRefusal(part, slot);
            if (!refusal.isEmpty()) {
                out.inPlay << refusal;
                continue;
            }
            // A no skips this slot alone and leaves no line in inPlay; the loop goes on with the
            // next place.
            if (!prompts.confirm(
                    {replaceQuestion(occupant, occupantClub, player.name, player.club), QString()}))
                continue;
        }
        // An empty slot gets here without any question, an occupied one only after the operator's
        // yes.
        take(seeding.placeStart(part, slot, player));
    }
    return out;
}

// seedGroup does not store the choice itself, so the caller has to call this as well.
void speichernVorrunde(const store::WorkFolder& folder, bool women, int k, const QString& group) {
    saveSpecialPick(folder, QStringLiteral("TOP24a-KO"), women, k, group);
}

}  // namespace knockout::top24a
