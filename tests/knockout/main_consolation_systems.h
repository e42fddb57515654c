#pragma once

#include <span>

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "ko16_golden.h"
#include "ko8_golden.h"

// The two main and consolation systems beside their hand transcriptions, for tables of cases.
namespace main_consolation_golden {

struct SystemCase {
    const char* name;
    const knockout::engine::SystemLayout& (*layout)();
    const char* file;
    int halfRows;
    std::span<const Row> half;
    std::span<const Route> routes;
    std::span<const Match> matches;
};

inline const SystemCase kSystems[] = {
    {"sixteen", knockout::engine::ko16System, "KO_Hpt_Tro.dbf", 48, ko16_golden::kHalf,
     ko16_golden::kRoutes, ko16_golden::kMatches},
    {"eight", knockout::engine::ko8System, "KO_Hpt8_Tro8.dbf", 16, ko8_golden::kHalf,
     ko8_golden::kRoutes, ko8_golden::kMatches},
};

}  // namespace main_consolation_golden
