#pragma once

#include <optional>

#include "knockout/engine/system_layout.h"

namespace knockout::engine {

// The match a slot plays in: its two participant slots (the upper one is player A), the match
// row that records it and the winner slot with its loser route.
struct MatchSlots {
    const DrawDef* draw;
    int matchSetz;
    int upperSetz, lowerSetz;
    Side side;  // where the participants sit in their rows
    SlotName upper, lower, winner;
    const RouteDef* route;  // none for a final

    int matchRow() const { return draw->rowOf(matchSetz); }
    int upperRow() const { return draw->rowOf(upperSetz); }
    int lowerRow() const { return draw->rowOf(lowerSetz); }
};

// Nothing for a slot the layout lacks, a blocked slot, a final slot, or a match with a blocked
// participant (such a match never exists).
std::optional<MatchSlots> matchOf(const SystemLayout& layout, SlotName slot);

}  // namespace knockout::engine
