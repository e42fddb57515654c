#pragma once

#include "knockout/output/top_scan.h"

// What the Top48 window's scanner reads of a code: the other Top systems' sheets it refuses with
// its own notices, and the part a code names. Kept apart from the output profile, so that the
// scan decisions need none of the writers.
namespace knockout::top48 {

// The scanner's part: "H/ob" ... "D/un" from the code's half letter and sex.
const output::TopScanSystem& top48Scan();

}  // namespace knockout::top48
