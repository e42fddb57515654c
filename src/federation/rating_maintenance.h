#pragma once

#include <QString>
#include <vector>

#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Two stand-alone maintenance programs for the rating table ttr_tabelle.
namespace federation {

inline constexpr const char* kTtr2Tabelle = "ttr2_tabelle.dbf";

struct ClubDistrict {
    QString club;
    QString district;
};

// The regional federation's clubs with their districts are its own data, which the operator
// supplies as this text file in the working folder: one pair a line, the club name (at most 30
// characters), ";" and the district name (at most 15), in UTF-8 or Windows-1252; empty lines
// are skipped.
inline constexpr const char* kClubDistrictFile = "vereine_bezirke.csv";

// The pairs of the file in its order, or the German text that says why there are none.
struct ClubDistrictList {
    std::vector<ClubDistrict> pairs;
    QString problem;
};
ClubDistrictList readClubDistricts(const QByteArray& file);
ClubDistrictList loadClubDistricts(const store::WorkFolder& work);
// The districts of the pairs, each once, in the order they first appear.
QStringList districtsOf(const std::vector<ClubDistrict>& pairs);

// Gives every row whose district begins with "-" the district of the first listed club that its
// club begins with. Returns the number of rows filled.
int fillMissingDistricts(store::Table& ttr, const std::vector<ClubDistrict>& pairs);
// A new table at path with the layout of ttr and its rows of the given districts (exact match).
store::Table copyDistricts(const store::Table& ttr, const QString& path,
                           const QStringList& districts);

// The programs: fill the missing districts of ttr_tabelle and say "Erledigt !"; copy the region's
// rows into ttr2_tabelle. A missing or damaged rating table, or one without the fields Bezirk and
// Verein, and a missing, empty or faulty club-to-district list are refused and nothing is
// written.
platform::Outcome fehl_bezirke_nachtragen(const store::WorkFolder& work);
platform::Outcome ttr_nur_region5(const store::WorkFolder& work);

}  // namespace federation
