#pragma once

#include "knockout/output/main_consolation_scan.h"

// What the sixteen-player window's scanner reads of a code: its sections, the eight-player
// window's sections it hands over, and the notices. Kept apart from the output profile, so that
// the scan decisions need none of the writers.
namespace knockout::sixteen {

const output::MainConsolationScanSystem& ko16Scan();

}  // namespace knockout::sixteen
