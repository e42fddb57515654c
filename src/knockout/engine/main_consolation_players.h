#pragma once

#include <QString>

#include "knockout/engine/player_list.h"

namespace knockout::engine {

// How a main/consolation system keeps its draws in its player tables. The sixteen-player system
// has one table per draw (`TLN_Haupt`, `TLN_Trost`); the eight-player system keeps both draws in
// `Tln_Hpt8_Tro8` and marks each row "HAUPT" or "TROST" in `Hpt_Tro`. The consolation draw's
// numbers lie above the base (seed + 48, seed + 16).
struct MainConsolationDraws {
    int consolationBase;
    bool drawInRow;
};
inline constexpr MainConsolationDraws kSixteenPlayerDraws{48, false};
inline constexpr MainConsolationDraws kEightPlayerDraws{16, true};

// The player tables of the main and consolation systems: one row per placed player, discipline
// and draw (`Disz` the discipline number as text, `Setz_Nr` the seed, `Lfd_Nr` the player
// number). The rows of every discipline share a table; one registry serves one discipline and
// leaves the others' rows alone. A freed row is blanked and marked deleted, so that the window's
// next pack removes it; deleted rows are never found again.
class MainConsolationPlayers : public PlayerRegistry {
  public:
    MainConsolationPlayers(MainConsolationDraws draws, int discipline, QString disciplineCaption);

    void enter(store::Table& t, int number, const PlayerData& p) const override;
    void free(store::Table& t, int number) const override;
    void renumber(store::Table& t, int from, int to) const override;
    void swap(store::Table& t, int a, int b) const override;
    bool knows(const store::Table& t, int number) const override { return rowOf(t, number) >= 0; }

    // The seed of a player number: its first-round position within its draw.
    int seedOf(int number) const;
    // "HAUPT" or "TROST".
    QString drawOf(int number) const;
    // The first live row of the discipline (and draw) holding the number, or -1; a number of 0
    // or less names nobody and finds nothing.
    int rowOf(const store::Table& t, int number) const;

  private:
    bool holds(const store::Table& t, int row, int number) const;
    void setNumber(store::Table& t, int row, int number) const;

    MainConsolationDraws draws_;
    int discipline_;
    QString caption_;
};

}  // namespace knockout::engine
