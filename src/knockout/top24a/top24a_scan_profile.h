#pragma once

#include "knockout/output/top_scan.h"

// What the Top24 variant A window's scanner reads of a code: the other Top systems' sheets it
// refuses with its own notices, and the part (the sex) a code names. Kept apart from the output
// profile, so that the scan decisions need none of the writers.
namespace knockout::top24a {

const output::TopScanSystem& top24aScan();

}  // namespace knockout::top24a
