/*
 * Takes a chosen group from its evaluation to the start slots of the Top48 draw.
 * chosenGroupStandings evaluates the group and loads its standings, seedSlots finds the letter's
 * three slots in the layout, and seedGroup puts one half of the standings there. The bracket table
 * is read to see who holds a slot; changes go through engine.placeStart. seedGroup leaves the
 * operator's reply in the caller's OverrideAnswer, so a later call with the same object does not
 * ask again.
 */
#include "knockout/common/group_seeding.h"

#include <algorithm>

#include "groupstage/standings.h"
#include "groupstage/standings_fields.h"
#include "knockout/engine/top48_layout.h"
#include "participants/long_names.h"
#include "platform/outcome.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout {

using engine::SlotName;

QChar letterOf(int k) {
    return QChar(u'A' + (k - 1));
}

// Scans the layout's start definitions for the letter (k = 2 is B) and files each slot under its
// groupPlace, 1 to 3 at index 0 to 2. An index without a matching definition keeps the default
// SlotName.
std::array<SlotName, 3> seedSlots(int k) {
    std::array<SlotName, 3> out{};
    const char letter = static_cast<char>('A' + (k - 1));
    for (const engine::StartDef& s : engine::top48System().starts)
        if (s.group == letter && s.groupPlace >= 1 && s.groupPlace <= 3)
            out[s.groupPlace - 1] = s.slot;
    return out;
}

// Fields that a standings table may lack are tested with hasField and otherwise stay empty. Long
// names need an internal number, a person table and a match; if one is missing, the player carries
// the standings' data alone.
engine::PlayerData standingsPlayer(const store::Table& t, int row, const QString& group,
                                   const store::WorkFolder& folder) {
    namespace sf = groupstage::standings_fields;
    engine::PlayerData d;
    d.name = t.trimmed(row, sf::kNameA);
    d.club = t.trimmed(row, sf::kVereinA);
    d.district = t.trimmed(row, sf::kBezirkA);
    d.internalNr = t.trimmed(row, sf::kInternrA);
    d.ageGroup = t.hasField(sf::kAkGroupA) ? t.trimmed(row, sf::kAkGroupA) : QString();
    d.player = t.hasField(sf::kPlayerA) ? t.trimmed(row, sf::kPlayerA) : QString();
    d.birthYear = t.hasField(sf::kGebJahrA) ? t.trimmed(row, sf::kGebJahrA) : QString();
    d.gruppe = group;
    if (d.internalNr.isEmpty()) return d;
    const QString path = folder.find(QString::fromLatin1(participants::kPersonTable));
    if (path.isEmpty()) return d;
    try {
        // The internal number compared over all its 13 characters.
        const auto found = participants::lookUpLongNames({{d.name, t.text(row, sf::kInternrA)}},
                                                         store::Table::load(path));
        if (!found.empty()) {
            d.longSurname = found.front().surname.trimmed();
            d.longFirstName = found.front().firstName.trimmed();
            d.longClub = found.front().club.trimmed();
        }
    } catch (const store::StoreError&) {
        // An unreadable person table gives no long names, as a missing one does.
    }
    return d;
}

// Keeps a group listed with 0 seats apart from one that is not listed, which chosenGroupStandings
// depends on. The first undeleted row with the code decides. A StoreError from loading passes to
// the caller.
std::optional<int> listedSeats(const store::WorkFolder& work, const QString& code) {
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return std::nullopt;
    const store::Table t = store::Table::load(path);
    for (int r = 0; r < t.recordCount(); ++r)
        if (!t.isDeleted(r) && t.trimmed(r, "gruppe").trimmed() == code)
            return int(t.intOr0(r, "gr_sys"));
    return std::nullopt;
}

QString groupPlacesText(const store::WorkFolder& work, const QString& code,
                        const QString& whenShown) {
    const QString name = groupstage::standingsTableName(code);
    namespace sf = groupstage::standings_fields;
    QString lines;
    int shown = 0;
    try {
        if (work.tableExists(name)) {
            const store::Table t = store::Table::load(work.tablePath(name));
            for (int r = 0; r < t.recordCount() && shown < 6; ++r, ++shown) {
                lines += t.text(r, sf::kPlatz).left(2) + u' ' + t.trimmed(r, sf::kNameA).trimmed() +
                         QStringLiteral(", ") + t.trimmed(r, sf::kVereinA).trimmed() + u'\n';
            }
        }
    } catch (const store::StoreError& e) {
        // The error text takes the place of the list; after a failed load shown is still 0, so
        // whenShown is not added.
        lines = e.message();
    }
    if (shown > 0) lines += whenShown;
    return QStringLiteral("Platzierungen der Gruppe:  '%1'\n\n").arg(code) + lines;
}

QString replacementQuestion(QChar letter, const QString& group, bool first) {
    return QStringLiteral("Gruppe: %1  = \"%2\"   hat sich geändert !\n\n").arg(letter).arg(group) +
           (first ? QStringLiteral("KO-Felder mit der neuen Platzierung dieser Spielern ersetzen ?")
                  : QStringLiteral("KO-Felder mit der Platzierung dieser Spielern ersetzen ?"));
}

// Both halves use the same three slots of the letter, and part selects the draw area. With k = 2
// and the half that starts at row 3, i = 1 takes row 4, which is place 5, to the second slot of B.
SeedOutcome seedGroup(engine::Engine& engine, const store::Table& bracket,
                      const engine::PartitionRef& part, const store::Table& standings,
                      const QString& group, int k, Half half, OverrideAnswer& answer,
                      engine::Prompts& prompts, const store::WorkFolder& folder) {
    SeedOutcome out;
    const int firstPlace = static_cast<int>(half);  // standings row of place 1 or 4
    // With four standings rows the second half still runs: row 3 is seeded and the loop breaks at
    // row 4.
    if (standings.recordCount() < firstPlace + 1) return out;
    const engine::SystemLayout& L = engine::top48System();
    const auto starts = seedSlots(k);
    for (int i = 0; i < 3; ++i) {
        const int row = firstPlace + i;
        if (row >= standings.recordCount()) break;
        const SlotName slot = starts[i];
        const engine::PlayerData player = standingsPlayer(standings, row, group, folder);
        const int at = part.tableRow(L.locate(slot)->row());
        if (!bracket.trimmed(at, "Spi").isEmpty()) {
            if (bracket.text(at, "Spi").left(20) ==
                standings.text(row, groupstage::standings_fields::kNameA).left(20))
                continue;
            // Another player is never put on a slot whose match is called or played.
            const QString refusal = engine.seedRefusal(part, slot);
            // Tested before the question, so the operator is not asked about a slot that cannot
            // change.
            if (!refusal.isEmpty()) {
                out.inPlay << refusal;
                continue;
            }
            if (answer.value.isEmpty()) {
                const bool yes = prompts.confirm(
                    {replacementQuestion(letterOf(k), group, i == 0), QStringLiteral("ACHTUNG:")});
                answer.value = yes ? QStringLiteral("JA") : QStringLiteral("NEIN");
            }
            // A "NEIN" skips this slot but not the rest: a later empty slot still takes its
            // player.
            if (answer.value != u"JA") continue;
        }
        const engine::OpResult r = engine.placeStart(part, slot, player);
        // placeStart can refuse too, and an empty slot gets here without the seedRefusal test
        // above.
        if (!r.refusal.isEmpty()) out.inPlay << r.refusal;
        out.bracketChanged |= r.bracketChanged;
        out.playersChanged |= r.playersChanged;
    }
    return out;
}

ChosenStandings chosenGroupStandings(followup::EvaluationMarks& marks,
                                     const store::WorkFolder& work, const QString& g) {
    ChosenStandings out;
    // A collective umpire-sheet group has no standings of its own: the draw stays.
    const std::optional<int> seats = listedSeats(work, g);
    if (seats && *seats == 0) {
        out.messages.push_back(platform::toTell(
            QStringLiteral("Die Gruppe „%1“ ist eine Sammelgruppe und hat keine Platzierung.")
                .arg(g),
            QString(), platform::Icon::Stop));
        return out;
    }
    const followup::Evaluation ran = followup::spez_auswertung(marks, work, g);
    out.messages = ran.messages;
    // A group without a table of its own returns with the evaluation's messages and no further
    // one.
    if (!work.tableExists(g)) return out;
    const QString standingsName = groupstage::standingsTableName(g);
    // A failed evaluation counts even when a standings table exists, since that table may stem
    // from an earlier run.
    if (ran.failed || !work.tableExists(standingsName)) {
        out.messages.push_back(platform::toTell(
            QStringLiteral("Für die Gruppe „%1“ gibt es keine Platzierung; nichts wurde gesetzt.")
                .arg(g),
            QString(), platform::Icon::Stop));
        return out;
    }
    out.standings = store::Table::load(work.tablePath(standingsName));
    return out;
}

}  // namespace knockout
