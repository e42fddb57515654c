#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "store/dbf_table.h"
#include "store/field.h"
#include "store/work_folder.h"

namespace tables {

inline constexpr const char* kAkXcode = "ak_xcode.dbf";

// The fixed age-class vocabulary: results-service age group, age class, first proposed group
// code and two fields that are carried in the layout but never used.
const store::Layout& akXcode();

}  // namespace tables

namespace shell {

// Writes ak_xcode anew with its fixed rows, replacing any existing file.
void writeAgeClassTable(const store::WorkFolder& folder);

// Look-ups in a loaded ak_xcode. Values come back without trailing blanks.

// Age class for a downloaded age group, compared over the whole field. Where an age group
// stands in two rows the later one decides ("Senioren 40 A" gives "Sen 40 A").
std::optional<QString> akForImportedAgeGroup(const store::Table& akXcode, const QString& ageGroup);

// Age class for an age group of a participant taken over from the knock-out program: the
// first row with that age group decides ("Senioren 40 A" gives "Sen AK40A").
std::optional<QString> akForTakenOverAgeGroup(const store::Table& akXcode, const QString& ageGroup);

// Age group of the first row whose class equals the entered class (surrounding blanks aside);
// a mere beginning of a class ("Jung") finds nothing.
std::optional<QString> ageGroupForAk(const store::Table& akXcode, const QString& ak);

// The classes of all rows in table order, separator rows included: the age-class choice list.
QStringList ageClassChoices(const store::Table& akXcode);

// First proposed group code for a class, compared in upper case. Empty when the row proposes
// nothing; no value unless exactly one row holds the class (a class listed twice proposes
// nothing, because the rows could disagree).
std::optional<QString> groupProposalForAk(const store::Table& akXcode, const QString& ak);

}  // namespace shell
