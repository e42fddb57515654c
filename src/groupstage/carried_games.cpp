/*
 * Recognises games whose result came from a preliminary group, finds that group and words the
 * refusal for the operator. The search walks the group list in tt_ausw, loads the game table of
 * each candidate and compares players and score through lookFor. An exact score ends the search,
 * while a mere match of players is kept as the fallback. carriedGameRefusal does not test the row
 * itself, so callers ask carriedGame first.
 */
#include "groupstage/carried_games.h"

#include "groups/collective_groups.h"
#include "groupstage/game_row.h"
#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace groupstage {

namespace {

const char16_t* const kSaetze = u"SÄTZE";

// A match score seen from the other player (31 -> 13).
long long mirrored(long long saetze) {
    // Works for one digit per side: a 0:3 is held as 3 and becomes 30.
    return (saetze % 10) * 10 + saetze / 10;
}

enum class Found { None, SamePlayers, SameResult };

// How well a game table of another group holds the game.
Found lookFor(const store::Table& source, const GamePair& pair, long long saetze) {
    Found best = Found::None;
    for (int r = 0; r < source.recordCount(); ++r) {
        if (source.isDeleted(r) || carriedGame(source, r)) continue;
        const long long played = source.intOr0(r, kSaetze);
        if (played == 0) continue;
        const GamePair p = GamePair::of(source, r);
        if (p == pair || p == pair.reversed()) {
            // With the players swapped, a stored 13 is turned to 31 before it is compared with a
            // carried 31. Another score is only noted, because a later row may still hold the
            // exact one.
            if ((p == pair ? played : mirrored(played)) == saetze) return Found::SameResult;
            best = Found::SamePlayers;
        }
    }
    return best;
}

}  // namespace

bool carriedGame(const store::Table& games, int row) {
    // The field test comes first so that isTrue is not asked for a field the table lacks.
    return games.hasField("vorrunde") && games.isTrue(row, "vorrunde");
}

QString preliminaryGroupOf(const store::WorkFolder& work, const QString& group,
                           const store::Table& games, int row) {
    const QString ttAusw = work.find(QLatin1String(tables::kTtAusw));
    if (ttAusw.isEmpty()) return {};
    const GamePair pair = GamePair::of(games, row);
    const long long saetze = games.intOr0(row, kSaetze);
    QString firstPair;
    try {
        const store::Table groups = store::Table::load(ttAusw);
        for (int g = 0; g < groups.recordCount(); ++g) {
            // This file-safe form is compared with group, names the table file and is what the
            // caller gets back.
            const QString code = shell::fileSafeGroup(groups.text(g, "gruppe"));
            if (groups.isDeleted(g) || code.isEmpty() || code == group.trimmed() ||
                groups::isCollectiveGroup(code))
                continue;
            const QString path = work.find(store::WorkFolder::tableFileName(code));
            if (path.isEmpty()) continue;
            Found found = Found::None;
            try {
                found = lookFor(store::Table::load(path), pair, saetze);
            } catch (const store::StoreError&) {
                continue;  // a damaged table of another group names no group
            }
            if (found == Found::SameResult) return code;
            // Only the first group with the same players is kept, and the loop goes on in case a
            // later group has the carried score.
            if (found == Found::SamePlayers && firstPair.isEmpty()) firstPair = code;
        }
    } catch (const store::StoreError&) {
        return {};
    }
    return firstPair;
}

QString carriedGameRefusal(const store::Table& games, int row, const QString& preliminary) {
    // The two names go in with one arg call, so a "%3" inside the first name is not taken for a
    // placeholder.
    const QString game = QStringLiteral("Spiel: %1   %2 - %3")
                             .arg(games.intOr0(row, "spiel"))
                             .arg(games.trimmed(row, "name_a"), games.trimmed(row, "name_b"));
    if (preliminary.isEmpty()) {
        return game + QStringLiteral(
                          "\n\nErgebnis wurde aus der Vorrunde übernommen !\n\n(Ändern nur in der "
                          "Vorrunden-Gruppe, danach Ergebnisse neu übernehmen.)");
    }
    return game + QStringLiteral("\n\nErgebnis wurde aus Vorrunden-Gruppe '") + preliminary +
           QStringLiteral("' übernommen !\n\n(Ändern nur dort, danach Ergebnisse neu übernehmen.)");
}

}  // namespace groupstage
