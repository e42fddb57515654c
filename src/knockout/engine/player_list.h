#pragma once

#include <QString>

#include "store/dbf_table.h"

namespace knockout::engine {

// A person placed on a start slot: what the bracket row shows and what the player list keeps.
struct PlayerData {
    QString name;  // `Spi`, the short name (at most 22 characters)
    QString internalNr, club, district;
    // The player list's own fields.
    QString birthYear, ageGroup, player, gruppe;
    QString longSurname, longFirstName, longClub;
};

// How a system keeps the persons behind its player numbers. The engine hands in the table, so
// that a refused operation can leave it as it was.
class PlayerRegistry {
  public:
    virtual ~PlayerRegistry() = default;
    // Clears every row with that number first (a slot seeded again loses its former player),
    // then writes the person under the number.
    virtual void enter(store::Table& t, int number, const PlayerData& p) const = 0;
    // Every row with that number becomes free.
    virtual void free(store::Table& t, int number) const = 0;
    // The row of `from` takes number `to`; any other row with `to` is freed first, so that a
    // number never names two persons.
    virtual void renumber(store::Table& t, int from, int to) const = 0;
    // The rows of a and b exchange their numbers (found before either changes).
    virtual void swap(store::Table& t, int a, int b) const = 0;
    // Whether a row of the table names a person under the number.
    virtual bool knows(const store::Table& t, int number) const = 0;
};

// The player list of a Top system (`Top48Spieler`, `Top24Spieler`, `Top24aSpieler`): one row
// per placed player under his number; a row with number 0 is free and is used again.
class TopPlayerList : public PlayerRegistry {
  public:
    void enter(store::Table& t, int number, const PlayerData& p) const override;
    void free(store::Table& t, int number) const override;
    void renumber(store::Table& t, int from, int to) const override;
    void swap(store::Table& t, int a, int b) const override;
    bool knows(const store::Table& t, int number) const override { return rowOf(t, number) >= 0; }
    // The first row with that number, or -1.
    static int rowOf(const store::Table& t, int number);
};

}  // namespace knockout::engine
