#pragma once

#include <vector>

#include "bridge/qualifiers.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"

// Draw positions for the qualifiers of one discipline: draws of 16 and 32 from the fixed seeding
// tables G8_16ER and G16_32ER, larger ones by system from a code table built by doubling, which
// keeps the qualifiers of one group apart by alternating halves.
namespace bridge {

// 2^(ceil(n / 16) + 3), at least 16: the size doubles with every further 16 qualifiers, as the
// knock-out program expects its draw sizes.
int drawSize(int qualifiers);
// More qualifiers would need a draw of 1024 positions, beyond the knock-out program's largest.
inline constexpr int kMostQualifiers = 96;

// The seeding code table of a draw: row r (from 0) is the position of the (r+1)-th qualifier
// in seeding order; the two positions of each pair of rows add up to the size plus 1.
std::vector<int> seedingCodeTable(int size);

// Table seeding of a draw of 16 or 32 from the seeding table's columns for the number of groups
// (the order number of the last qualifier, at least 2). Refused when the table has no column
// for that many groups.
platform::Outcome seedFromTable(std::vector<QualifierRow>& rows, const store::Table& seedingTable);

// Code-table seeding of a larger draw, in `PlGr` order.
void seedByCodeTable(std::vector<QualifierRow>& rows, int size);

// The whole seeding of the collected qualifiers: their draw size and positions. The seeding
// tables come from the working folder (made when missing). Refused, with its message, for more
// than 96 qualifiers or more groups than the seeding table knows.
platform::Outcome seedQualifiers(const store::WorkFolder& work, std::vector<QualifierRow>& rows,
                                 int* size);

}  // namespace bridge
