#pragma once

#include <QString>

#include "knockout/engine/prompts.h"
#include "store/dbf_table.h"
#include "store/session.h"

// The tables of the Top24 variant A window: the draw table `Top24a_KO` and the companions
// beside it (table occupancy, player list, places list), and the construction of the draw.
namespace knockout::top24a {

inline constexpr const char* kTop24aKo = "Top24a_KO";
inline constexpr const char* kTop24aSpieler = "Top24aSpieler";
inline constexpr const char* kTop24aTisch = "Top24aTisch";
inline constexpr const char* kTop24aPlaetze = "Top24aPlaetze";
// The copy the construction keeps of a draw table it replaces.
inline constexpr const char* kTop24aKoCopy = "Top24a_KO_alt";
inline constexpr int kTables = 24;
inline constexpr int kRows = 128;

const store::Layout& top24aTischRecord();

// Top24aTisch with every table free, row n holding the number n right-aligned in two characters;
// in memory at path, the caller saves it.
store::Table blankTop24aTisch(const QString& path);

// What is on disk of the draw table: whether it holds the 128 rows of a whole draw, and whether
// its layout is older than the current one (judged by its header, as at opening).
struct DrawCheck {
    enum class State { Missing, Whole, Wrong };
    State state = State::Missing;
    QString problem;           // Wrong: what is wrong, in German
    bool olderLayout = false;  // the file has fewer fields than the current layout
    QString error;             // the store's message when the file cannot be read
};
DrawCheck checkDraw(const store::WorkFolder& folder);
// The problem of a draw table of an older layout, as the opening asks about it.
QString olderLayoutProblem();

// The question before a draw table that is there but wrong is replaced.
engine::Question replaceQuestion(const QString& problem);

// The construction: closes the session's tables, builds `Top24a_KO` with its 128 rows (a file
// that was there is first copied to `Top24a_KO_alt`), empties the player list and frees every
// table of the occupancy; leaves `Top24a_KO` open. Store errors pass to the caller.
void ko_feld_neu(store::Session& session);

}  // namespace knockout::top24a
