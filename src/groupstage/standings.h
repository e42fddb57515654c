#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/dbf_table.h"
#include "store/field.h"
#include "store/work_folder.h"

// The standings of a round-robin group: totals per player from the group's game table, the four
// overall sort keys, the head-to-head comparison of the players still equal, and the standings
// table ENDE_<group> that every later stage takes its places from.
namespace groupstage {

// The rally-point comparison of totally equal players, as the entry of their missing game
// scores and the evaluation page need it.
struct BallComparison {
    int mBall_Anz = 0;        // members of the last compared tie group: 0, 3 or 5
    std::vector<int> ArBall;  // their start numbers, in member order
    bool mBallfehlt = false;  // a game among compared players has no game scores
};

// One player's line. The head-to-head values are unset until a tie group gives them one;
// unset is not 0.
struct StandingRow {
    int nr = 0;  // start number
    QString name, club, district, internalNr, ageGroup, player, birthYear;

    int punkte = 0;    // match points won
    int pkte_m = 0;    // match points lost
    int saetze = 0;    // games won
    int saetze_m = 0;  // games lost
    int sdif = 0;
    int pkte_dif = 0;
    int ball_diff = 0;  // rally points won minus lost over all games

    std::optional<int> dv_k;    // number of the tie group, 9 for the lowest placed
    std::optional<int> p_1;     // match points won among the tie group
    std::optional<int> p_2;     // match points lost among the tie group
    std::optional<int> s_d;     // game difference among the tie group
    std::optional<int> dv_zus;  // direct game difference against the partner still equal
    std::optional<int> ball;    // rally-point difference among the tie group

    // The display columns of the standings table: right-aligned, blank when unset.
    QString zp() const;
    QString zpb() const;
    QString zsd() const;
    QString balldiff() const;
};

struct Standings {
    std::vector<StandingRow> rows;  // place order
    bool complete = false;          // no counted game lacks a result
    BallComparison ball;
};

// The standings of the game table's rows. Rows of locked games (sperr) do not count; rows
// without a result and rows carried over from a preliminary round do. seats is the group's seat
// count (gr_sys); start numbers above it are taken all the same.
Standings computeStandings(const store::Table& games, int seats);

// The 21 fields of a standings table, in their order.
const store::Layout& standingsLayout();
// "ENDE_" + group code.
QString standingsTableName(const QString& group);
// The tag platz, place order; readers add it after loading (tags live in memory only).
void addPlatzTag(store::Table& standings);

// Writes ENDE_<group> anew from the standings, one row per player in place order.
void writeStandings(const store::WorkFolder& work, const QString& group,
                    const Standings& standings);

// Evaluates one group: reads its game table <group>.dbf, writes its standings table and
// returns what the rally-point comparison found. Throws store::StoreError when the game table
// cannot be read or the standings table cannot be written.
BallComparison Auswertung_neuB(const store::WorkFolder& work, const QString& group, int seats);
// The same with the game table as the caller has read it.
BallComparison Auswertung_neuB(const store::WorkFolder& work, const QString& group, int seats,
                               const store::Table& games);

}  // namespace groupstage
