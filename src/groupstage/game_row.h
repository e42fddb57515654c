#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "groupstage/game_score.h"
#include "store/dbf_table.h"

// The result fields of one row of a group's game table.
namespace groupstage {

inline constexpr int kGameFields = 9;  // satz_1 .. satz_9

// "satz_1" .. "satz_9".
QString gameFieldName(int k);

// The match score in SÄTZE; a blank field is no result (0:0).
MatchScore storedScore(const store::Table& games, int row);

// The stored games of a row, game 1 up to count (at most nine), ending at the first blank field.
std::vector<GameScore> storedGames(const store::Table& games, int row, int count);

// The games into satz_1 and on, every further game field blank through satz_9.
void writeGames(store::Table& games, int row, const std::vector<GameScore>& played);

// SÄTZE, satz_a, satz_b, punkt_a, punkt_b and satz_diff of a match score (0:0 clears them).
void writeMatchScore(store::Table& games, int row, MatchScore score);

// The two players of a game as the carry-over from preliminary groups tells games apart: their
// names and clubs without surrounding blanks.
struct GamePair {
    QString nameA, clubA, nameB, clubB;

    static GamePair of(const store::Table& games, int row);
    GamePair reversed() const { return {nameB, clubB, nameA, clubA}; }
    friend bool operator==(const GamePair&, const GamePair&) = default;
};

// The fields a score dialog writes, kept so that a failed save can put them back.
class ResultSnapshot {
  public:
    ResultSnapshot(const store::Table& games, int row);
    void restore(store::Table& games) const;

  private:
    int row_;
    std::vector<std::pair<int, QByteArray>> fields_;
};

// Makes the change to the row and saves the table. When the save fails the row is put back as it
// was and the store's message is returned, so that the dialog can show it and stay open.
std::optional<QString> changeAndSave(store::Table& games, int row,
                                     const std::function<void()>& change);

}  // namespace groupstage
