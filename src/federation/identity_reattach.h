#pragma once

#include <QString>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// Refreshes the results-service identities that built group game tables and knock-out player
// tables keep of their players, from the identity table of the last download and, for players
// without internal number, from the participant table.
namespace federation {

// The main/consolation tables differ by the screen the update runs from: the reset screen also
// covers the eight-player tables and looks a player up without his group as a last resort.
enum class ReattachForm { ResetScreen, GroupStage };

inline constexpr const char* kTop24Spieler = "Top24Spieler";
inline constexpr const char* kTop48Spieler = "Top48Spieler";
inline constexpr const char* kTlnHaupt = "TLN_Haupt";
inline constexpr const char* kTlnTrost = "TLN_Trost";
inline constexpr const char* kTlnHpt8Tro8 = "Tln_Hpt8_Tro8";

// Finds an entry of spieler_ttr by internal number and age group, both exactly.
class IdentityLookup {
  public:
    explicit IdentityLookup(store::Table spielerTtr) : ttr_(std::move(spielerTtr)) {}
    // The row of the first entry with that key, or -1.
    int find(const QString& internalNr, const QString& ageGroup) const;
    const store::Table& table() const { return ttr_; }

  private:
    store::Table ttr_;
};

// A name that begins with a positive number belongs to a player taken over from the separate
// knock-out program; its first four characters are his running number and a hyphen.
bool isKnockoutProgramName(const QString& name);
// The knock-out program's running number kept in front of a new name, cut to 20 characters.
QString knockoutProgramName(const QString& oldName, const QString& newName);
// Text fields compared over their full width: trailing blanks do not count.
bool sameText(const QString& a, const QString& b);

// The file name of a group's game table.
QString groupTableName(const QString& groupCode);

// One group's game table: player ids from the download, names and clubs refreshed, readiness
// recomputed. Throws StoreError when the table cannot be opened.
void gru_tausch_player(const store::WorkFolder& work, const IdentityLookup& lookup,
                       const QString& groupCode);
// The main/consolation participant tables that exist.
void hpt_trost_player(const store::WorkFolder& work, const IdentityLookup& lookup,
                      ReattachForm form);
// "Top24Spieler" or "Top48Spieler", when its file exists.
void t24_t48_player(const store::WorkFolder& work, const IdentityLookup& lookup,
                    const QString& tableName);

// Readiness of a group game: one point each for both player ids, both internal numbers, and
// both age groups present and equal.
int gameReadiness(const store::Table& games, int row);

}  // namespace federation
