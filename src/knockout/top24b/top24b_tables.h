#pragma once

#include <QString>
#include <array>

#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "store/work_folder.h"

// The work tables around the Top24 variant B bracket `Top24_KO`: table occupancy, player list,
// umpire sheets, places list and the group picks saved in `Spezial_tt`, and what the window does
// with them when it opens, builds a draw, clears it and closes.
namespace knockout::top24b {

inline constexpr const char* kTop24Ko = "Top24_KO";
inline constexpr const char* kTop24Spieler = "Top24Spieler";
inline constexpr const char* kTop24Tisch = "Top24Tisch";
inline constexpr const char* kTop24Plaetze = "Top24Plaetze";
inline constexpr int kTop24Tables = 24;
inline constexpr int kTop24Rows = 96;

const store::Layout& top24TischRecord();
const store::Layout& top24PlaetzeFirstRecord();

// Top24Tisch with every table free, row n holding the table number n right-aligned.
store::Table blankTop24Tisch(const QString& path);
// The places list of the first opening: places 1-16 of the men, then 1-16 of the women.
store::Table firstTop24Plaetze(const QString& path);

// The picked groups of letters A-D, men first, then women: `a__Gruppe1` .. `d__Gruppe2`.
using SavedPicks = std::array<std::array<QString, 4>, 2>;
// The first saved pick of each sex and letter; all empty without `Spezial_tt`.
SavedPicks readSavedPicks(const store::WorkFolder& work);
// The pick of letter k (1 = A .. 4 = D) for the sex kept, replacing the one saved before.
void savePick(const store::WorkFolder& work, bool women, int k, const QString& group);

// The opening's work tables before the player list: the places list where it is missing, the
// occupancy with every table free and the umpire sheets empty.
platform::Outcome prepareOpening(const store::WorkFolder& work);
// The opening's draw, once the player list is open: where the bracket table is there, the saved
// picks read into picks, a table of an older layout replaced by an empty one of the current
// layout, and the table opened.
platform::Outcome openDraw(store::Session& session, SavedPicks& picks);

// A fresh bracket table for both sexes, the player list, umpire sheets and occupancy emptied,
// the places list's names blanked; the bracket, player list and occupancy left open. The
// session's tables are closed first. Store errors pass to the caller.
void buildDraw(store::Session& session);

// Both draws removed: the saved picks and every call of the occupancy first, then the bracket
// table and the player list with their display copies. When the first part fails nothing is
// removed and the outcome says why.
platform::Outcome clearDraws(store::Session& session, const QString& displayDir);

// At closing: without a bracket table the player list goes; otherwise it keeps the players who
// stand on a start slot of either sex. A list that cannot be tidied now is tidied next time.
void prunePlayerList(const store::WorkFolder& work);

}  // namespace knockout::top24b
