#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/field.h"
#include "store/work_folder.h"

// The choice of participants from the rating table: the working copy ctt_Wahl, the chosen list
// tmp_Tln, the filters over the working copy and the saving into tt_alle and spieler_ttr.
namespace federation {

inline constexpr const char* kCttWahl = "ctt_Wahl.dbf";
inline constexpr const char* kTmpTln = "tmp_Tln.dbf";
inline constexpr const char* kSeparatorAk = "--> BYTTV";

const store::Layout& cttWahlLayout();
const store::Layout& tmpTlnLayout();

// The six sort orders of both work tables: Name, Bezirk, Verein, Geb_Jahr, TTR, InternalNr.
void addChoiceTags(store::Table& table);

// An internal number that identifies a person: older rating tables hold "-" for a missing one.
bool isInternalNr(const QString& value);

// Writes ctt_Wahl anew from the rating table, one row per rating row, with its tags.
store::Table buildCttWahl(const store::WorkFolder& work, const store::Table& ttrTabelle);
// Writes tmp_Tln anew and empty, with its tags.
store::Table createTmpTln(const store::WorkFolder& work);

// One row of the age-class list.
struct AkChoice {
    QString ak;
    QString ageGroup;  // trimmed
    int neu = 0;
    int bestand = 0;
};
std::vector<AkChoice> buildAkChoices(const store::Table& akXcode, const store::Table* ttAlle);
// The "Neu" and "Bestand" columns: three characters, blank when zero.
QString countCell(int count);

// District and club presets from f_vari_g (the club preset is read but never applied).
struct FilterPresets {
    QString district;
    QString club;
};
FilterPresets readPresets(const store::Table& settings);

// The filters over the working copy; an empty text is off.
struct RatingFilter {
    QString district;
    QString club;
    bool yearOn = false;
    bool youth = true;
    int year = 0;
};
// Filter text from a box's choice: first width characters, upper case, trimmed.
QString filterText(const QString& choice, int width);
bool passes(const store::Table& cttWahl, int row, const RatingFilter& filter);
// The spinner's first year: the year of the players who turn 18 this season.
int defaultFilterYear(const QDate& today);

// A line of the district or club box.
struct BoxEntry {
    QString value;  // trimmed district or club
    QString district;
    int count = 0;
};
std::vector<BoxEntry> districtEntries(const store::Table& ttrTabelle);
// With a district filter only the clubs of those districts, sorted by club; otherwise all clubs,
// sorted by district and club. One entry per club and district.
std::vector<BoxEntry> clubEntries(const store::Table& ttrTabelle, const QString& districtFilter);

enum class TakeResult { NoClass, AlreadyChosen, Taken };
// Adds the working-copy row to the chosen list for the class unless it stands there already.
TakeResult takePlayer(const store::Table& cttWahl, int row, store::Table& tmpTln, const QString& ak,
                      const QString& ageGroup);
// The rows of the chosen list in the given order that are not removed and, when ak is not
// empty, belong to that class.
std::vector<int> chosenRows(const store::Table& tmpTln, const std::vector<int>& order,
                            const QString& ak);

// tt_alle and spieler_ttr with the chosen rows added, not yet written, and a self-closing
// notice for each row that stands in tt_alle already (in row order, for the caller to show).
struct ChoiceTables {
    store::Table ttAlle;
    store::Table spielerTtr;
    bool hadSpieler = false;
    std::vector<platform::Message> notices;
};

// Appends the chosen rows (in the given order, removed ones skipped) to tt_alle and the new
// persons to spieler_ttr. Both tables are read before anything is written, so a damaged one
// (store::StoreError) leaves both as they were.
ChoiceTables appendChoice(const store::WorkFolder& work, const store::Table& tmpTln,
                          const std::vector<int>& order);
// Writes what appendChoice added (spieler_ttr also when it did not exist).
void writeChoice(ChoiceTables& tables);

}  // namespace federation
