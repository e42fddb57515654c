#pragma once

#include <QString>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// The work tables around the Top24 variant B bracket: table occupancy and the places
// list as the window first creates it.
namespace knockout::top24b {

inline constexpr int kTop24Tables = 24;

const store::Layout& top24TischRecord();
const store::Layout& top24PlaetzeFirstRecord();

// Top24Tisch with every table free, row n holding the table number n right-aligned.
store::Table blankTop24Tisch(const QString& path);
// The places list of the first opening: places 1-16 of the men, then 1-16 of the women.
store::Table firstTop24Plaetze(const QString& path);

}  // namespace knockout::top24b
