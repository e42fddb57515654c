#include "knockout/engine/ko16_layout.h"

#include <array>

#include "knockout/engine/sixteen_draws.h"

namespace knockout::engine {

namespace {

// Players never cross from one half to the other; each half numbers its players from its own
// base (1-16 and 49-64 within the discipline).
constexpr const auto& kHalves = sixteen::kHalves;
using sixteen::kDraws;
using sixteen::kRoutes;

// Seed position k is R(2k-1); which qualifier takes it the seeding table decides by the
// number of groups.
constexpr auto kStarts = seedPositions<16>();

constexpr Rules kRules{
    .winningGames = 0,
    .callRequired = false,
    .scheduleMax = 24,
    .takeBackKeepsPlan = false,
    .clearR1OnResult = true,
    .autoByesFirstRound = true,
    .autoByesAfterResult = true,
    .startLetters = "R",
    .moves = MoveScope::WithinPartition,
    .verlHoldsRoutes = false,
    .lastRowSkpOverride = 0,
};

const SystemLayout kKo16{
    System::Ko16, kKoHptTro, FieldSet::MainConsolation,
    48,           kHalves,   kDraws,
    kRoutes,      kStarts,   kRules,
    {},           true,
};

}  // namespace

const SystemLayout& ko16System() {
    return kKo16;
}

}  // namespace knockout::engine
