#pragma once

#include <QString>
#include <vector>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// Two stand-alone maintenance programs for the rating table ttr_tabelle.
namespace federation {

inline constexpr const char* kTtr2Tabelle = "ttr2_tabelle.dbf";

struct ClubDistrict {
    QString club;
    QString district;
};

// The regional federation's clubs with their districts, and its districts.
const std::vector<ClubDistrict>& regionClubDistricts();
const QStringList& regionDistricts();

// Gives every row whose district begins with "-" the district of the first listed club that its
// club begins with. Returns the number of rows filled.
int fillMissingDistricts(store::Table& ttr, const std::vector<ClubDistrict>& pairs);
// A new table at path with the layout of ttr and its rows of the given districts (exact match).
store::Table copyDistricts(const store::Table& ttr, const QString& path,
                           const QStringList& districts);

// The programs: fill the missing districts of ttr_tabelle and say "Erledigt !"; copy the region's
// rows into ttr2_tabelle. A missing or damaged rating table, or one without the fields Bezirk and
// Verein, is reported and nothing is written. False in that case.
bool fehl_bezirke_nachtragen(const store::WorkFolder& work);
bool ttr_nur_region5(const store::WorkFolder& work);

}  // namespace federation
