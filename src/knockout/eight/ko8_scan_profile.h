#pragma once

#include "knockout/output/main_consolation_scan.h"

// What the eight-player window's scanner reads of a code: its sections, the sixteen-player
// window's sections it hands over, and the notices. Kept apart from the output profile, so that
// the scan decisions need none of the writers.
namespace knockout::eight {

const output::MainConsolationScanSystem& ko8Scan();

}  // namespace knockout::eight
