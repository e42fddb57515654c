#include "knockout/engine/main_consolation_players.h"

#include <utility>
#include <vector>

namespace knockout::engine {

namespace {

void freeRow(store::Table& t, int row) {
    t.blankRow(row);
    t.setDeleted(row, true);
}

}  // namespace

MainConsolationPlayers::MainConsolationPlayers(MainConsolationDraws draws, int discipline,
                                               QString disciplineCaption)
    : draws_(draws), discipline_(discipline), caption_(std::move(disciplineCaption)) {}

int MainConsolationPlayers::seedOf(int number) const {
    return number > draws_.consolationBase ? number - draws_.consolationBase : number;
}

QString MainConsolationPlayers::drawOf(int number) const {
    return number > draws_.consolationBase ? QStringLiteral("TROST") : QStringLiteral("HAUPT");
}

bool MainConsolationPlayers::holds(const store::Table& t, int row, int number) const {
    if (number <= 0 || t.isDeleted(row)) return false;
    // The discipline is read as a number, as "1" or " 1 " both name discipline 1.
    if (t.trimmed(row, "Disz").trimmed().toInt() != discipline_) return false;
    if (draws_.drawInRow && t.trimmed(row, "Hpt_Tro").trimmed() != drawOf(number)) return false;
    return t.intOr0(row, "Lfd_Nr") == number;
}

int MainConsolationPlayers::rowOf(const store::Table& t, int number) const {
    for (int row = 0; row < t.recordCount(); ++row)
        if (holds(t, row, number)) return row;
    return -1;
}

void MainConsolationPlayers::setNumber(store::Table& t, int row, int number) const {
    t.setInteger(row, "Lfd_Nr", number);
    t.setInteger(row, "Setz_Nr", seedOf(number));
    if (draws_.drawInRow) t.setText(row, "Hpt_Tro", drawOf(number));
}

void MainConsolationPlayers::free(store::Table& t, int number) const {
    if (number <= 0) return;
    for (int row = 0; row < t.recordCount(); ++row)
        if (holds(t, row, number)) freeRow(t, row);
}

void MainConsolationPlayers::enter(store::Table& t, int number, const PlayerData& p) const {
    if (number <= 0) return;
    // The slot's former row (same number and seed) is used again; any other row under the
    // number is stale and goes, so that the table holds one row per slot.
    int reuse = -1;
    for (int row = 0; row < t.recordCount(); ++row) {
        if (!holds(t, row, number)) continue;
        if (reuse < 0 && t.intOr0(row, "Setz_Nr") == seedOf(number))
            reuse = row;
        else
            freeRow(t, row);
    }
    const int row = reuse >= 0 ? reuse : t.appendBlank();
    t.blankRow(row);
    t.setText(row, "Disz", QString::number(discipline_));
    setNumber(t, row, number);
    t.setText(row, "Name", p.name);
    t.setText(row, "Verein", p.club);
    t.setText(row, "Bezirk", p.district);
    t.setText(row, "InternalNr", p.internalNr);
    t.setText(row, "Age_Group", p.ageGroup);
    t.setText(row, "Player", p.player);
    t.setText(row, "Geb_Jahr", p.birthYear);
    t.setText(row, "Gruppe", p.gruppe);
    t.setText(row, "Disziplin", caption_);
}

void MainConsolationPlayers::renumber(store::Table& t, int from, int to) const {
    if (from <= 0 || to <= 0 || from == to) return;
    const int row = rowOf(t, from);
    if (row < 0) return;
    free(t, to);
    // Between the eight-player draws the row changes its draw mark too: a later rebuild of the
    // draw it left must not take the player with it.
    setNumber(t, row, to);
}

void MainConsolationPlayers::swap(store::Table& t, int a, int b) const {
    if (a <= 0 || b <= 0 || a == b) return;
    std::vector<int> rowsA, rowsB;
    for (int row = 0; row < t.recordCount(); ++row) {
        if (holds(t, row, a)) rowsA.push_back(row);
        if (holds(t, row, b)) rowsB.push_back(row);
    }
    for (int row : rowsA) setNumber(t, row, b);
    for (int row : rowsB) setNumber(t, row, a);
}

}  // namespace knockout::engine
