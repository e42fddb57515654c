#pragma once

#include <vector>

#include "knockout/output/umpire_sheets.h"

// The sheet of the pair with the two numbers among those of a run; null when none is.
inline const knockout::output::UmpireSheet* sheetOf(
    const std::vector<knockout::output::UmpireSheet>& sheets, int a, int b) {
    for (const auto& s : sheets)
        if (s.nrA == a && s.nrB == b) return &s;
    return nullptr;
}
