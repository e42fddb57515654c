/*
 * Carries one game's result between a table row and the score types, and protects the row when
 * saving fails. The readers turn blank fields into "no result", while the writers fill every field
 * of their group, so nothing of an older result is left behind. changeAndSave() wraps such writes:
 * it takes a ResultSnapshot, lets the caller change the row, saves, and restores the snapshot on a
 * store error.
 */
#include "groupstage/game_row.h"

#include <algorithm>

#include "store/store_error.h"

namespace groupstage {
namespace {

const char16_t* const kSaetze = u"SÄTZE";

// The fields besides the games that a result consists of.
const char16_t* const kResultFields[] = {u"SÄTZE",   u"satz_a",  u"satz_b",
                                         u"punkt_a", u"punkt_b", u"satz_diff"};

}  // namespace

QString gameFieldName(int k) {
    return QStringLiteral("satz_") + QString::number(k);
}

GamePair GamePair::of(const store::Table& games, int row) {
    return {games.text(row, "name_a").trimmed(), games.text(row, "verein_a").trimmed(),
            games.text(row, "name_b").trimmed(), games.text(row, "verein_b").trimmed()};
}

MatchScore storedScore(const store::Table& games, int row) {
    return MatchScore::fromSaetze(games.intOr0(row, kSaetze));
}

std::vector<GameScore> storedGames(const store::Table& games, int row, int count) {
    std::vector<GameScore> out;
    for (int k = 1; k <= std::min(count, kGameFields); ++k) {
        const auto g = GameScore::fromStored(games.text(row, gameFieldName(k)));
        // Stops at the first blank field instead of skipping it, so the position in the list stays
        // the game number minus one.
        if (!g) break;
        out.push_back(*g);
    }
    return out;
}

void writeGames(store::Table& games, int row, const std::vector<GameScore>& played) {
    for (int k = 1; k <= kGameFields; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (i < played.size()) {
            games.setText(row, gameFieldName(k), played[i].stored());
        } else {
            // Blanking the rest matters when a shorter result replaces a longer one: three games
            // over five must clear satz_4 and satz_5.
            games.setBlank(row, gameFieldName(k));
        }
    }
}

void writeMatchScore(store::Table& games, int row, MatchScore score) {
    games.setInteger(row, kSaetze, score.saetze());
    games.setInteger(row, "satz_a", score.a);
    games.setInteger(row, "satz_b", score.b);
    // A level score such as 0:0 gives no point to either side. 3:1 gives punkt_a 1, punkt_b 0 and
    // satz_diff 2.
    const bool decided = score.a != score.b;
    games.setInteger(row, "punkt_a", decided && score.a > score.b ? 1 : 0);
    games.setInteger(row, "punkt_b", decided && score.b > score.a ? 1 : 0);
    games.setInteger(row, "satz_diff", score.a - score.b);
}

ResultSnapshot::ResultSnapshot(const store::Table& games, int row) : row_(row) {
    for (const char16_t* name : kResultFields) {
        const int f = games.fieldIndex(QStringView(name));
        // Raw bytes are kept rather than values, so a blank field comes back blank and not as 0.
        fields_.emplace_back(f, games.raw(row, f));
    }
    for (int k = 1; k <= kGameFields; ++k) {
        const int f = games.fieldIndex(gameFieldName(k));
        fields_.emplace_back(f, games.raw(row, f));
    }
}

void ResultSnapshot::restore(store::Table& games) const {
    for (const auto& [f, bytes] : fields_) games.setRaw(row_, f, bytes);
}

std::optional<QString> changeAndSave(store::Table& games, int row,
                                     const std::function<void()>& change) {
    const ResultSnapshot before(games, row);
    change();
    try {
        games.save();
    } catch (const store::StoreError& e) {
        // Puts back the row in the open table only; nothing is saved again here.
        before.restore(games);
        return e.message();
    }
    return std::nullopt;
}

}  // namespace groupstage
