/*
 * Keeps the Top systems' player list, in which `LfdNr` ties a row to a player number and 0 marks
 * it as free. Rows are never deleted here: free empties them and enter fills the first free one
 * again, appending only when none is left. Rows marked deleted are passed over throughout.
 */
#include "knockout/engine/player_list.h"

#include <vector>

namespace knockout::engine {

namespace {

// Every field but the group of the knock-out program; the number becomes 0.
void clearRow(store::Table& t, int row) {
    // `KO_Gruppe` belongs to the row rather than to the player, so it survives here and enter does
    // not write it either.
    for (int f = 0; f < t.fieldCount(); ++f)
        if (t.layout()[f].name.compare(u"KO_Gruppe", Qt::CaseInsensitive) != 0) t.setBlank(row, f);
    t.setInteger(row, "LfdNr", 0);
}

}  // namespace

int TopPlayerList::rowOf(const store::Table& t, int number) {
    if (number <= 0) return -1;
    for (int row = 0; row < t.recordCount(); ++row)
        if (!t.isDeleted(row) && t.intOr0(row, "LfdNr") == number) return row;
    return -1;
}

void TopPlayerList::free(store::Table& t, int number) const {
    if (number <= 0) return;
    // The search starts anew after each row. It ends because clearRow sets the number to 0, which
    // rowOf no longer finds.
    for (int row = rowOf(t, number); row >= 0; row = rowOf(t, number)) clearRow(t, row);
}

void TopPlayerList::enter(store::Table& t, int number, const PlayerData& p) const {
    if (number <= 0) return;
    free(t, number);
    int row = -1;
    for (int r = 0; r < t.recordCount() && row < 0; ++r)
        if (!t.isDeleted(r) && t.intOr0(r, "LfdNr") == 0) row = r;
    if (row < 0) row = t.appendBlank();
    t.setInteger(row, "LfdNr", number);
    t.setText(row, "Name_a", p.name);
    t.setText(row, "Verein_a", p.club);
    t.setText(row, "Bezirk_a", p.district);
    t.setText(row, "Geb_Jahr_a", p.birthYear);
    t.setText(row, "InterNr_a", p.internalNr);
    t.setText(row, "Ak_Group_a", p.ageGroup);
    t.setText(row, "Player_a", p.player);
    t.setText(row, "Gruppe", p.gruppe);
    t.setText(row, "L_Nachname", p.longSurname);
    t.setText(row, "L_Vorname", p.longFirstName);
    t.setText(row, "L_Verein", p.longClub);
}

void TopPlayerList::renumber(store::Table& t, int from, int to) const {
    if (from <= 0 || to <= 0 || from == to) return;
    const int row = rowOf(t, from);
    if (row < 0) return;
    // Freed only once `from` is known to exist, so a failed renumbering leaves the holder of `to`
    // in place. The row found before stays valid, as free removes no rows.
    free(t, to);
    t.setInteger(row, "LfdNr", to);
}

void TopPlayerList::swap(store::Table& t, int a, int b) const {
    std::vector<int> rowsA, rowsB;
    for (int row = 0; row < t.recordCount(); ++row) {
        if (t.isDeleted(row)) continue;
        const long long n = t.intOr0(row, "LfdNr");
        if (n == a && a > 0) rowsA.push_back(row);
        if (n == b && b > 0) rowsB.push_back(row);
    }
    // Both lists are complete before the first write. Changing 3 to 5 during the search would let
    // the same row be found again as a 5 and changed back.
    for (int row : rowsA) t.setInteger(row, "LfdNr", b);
    for (int row : rowsB) t.setInteger(row, "LfdNr", a);
}

}  // namespace knockout::engine
