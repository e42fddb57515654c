/*
 * Answers questions about a system's descriptor by searching its draws and routes: which row and
 * side a slot name means, and the reverse. Odd local slot numbers are players, even ones winners.
 */
#include "knockout/engine/system_layout.h"

#include <algorithm>

namespace knockout::engine {

std::optional<SlotRef> SystemLayout::locate(SlotName slot) const {
    for (const DrawDef& d : draws) {
        if (d.letter != slot.letter) continue;
        const int local = slot.number - d.slotBase;
        // A draw of n rows has 2n - 1 slots, as its last row has no winner slot. With slotBase 24
        // and size 4, P30 is local 6, the winner side of `Setz_Nr` 3; P32 is refused.
        if (local < 1 || local > 2 * d.size - 1) continue;
        const Side side = local % 2 == 1 ? Side::Player : Side::Winner;
        return SlotRef{&d, (local + 1) / 2, side};
    }
    return std::nullopt;
}

bool SystemLayout::isBlocked(const SlotRef& ref) const {
    const auto& list =
        ref.side == Side::Player ? ref.draw->blockedPlayerSetz : ref.draw->blockedWinnerSetz;
    return std::find(list.begin(), list.end(), ref.setz) != list.end();
}

bool SystemLayout::isFinal(const SlotRef& ref) const {
    return ref.side == Side::Winner && ref.setz == ref.draw->finalSetz();
}

SlotName SystemLayout::slotOf(const DrawDef& draw, int setz, Side side) const {
    const int local = side == Side::Player ? 2 * setz - 1 : 2 * setz;
    return SlotName{draw.letter, draw.slotBase + local};
}

const RouteDef* SystemLayout::routeFrom(SlotName winnerSlot) const {
    for (const RouteDef& r : routes)
        if (r.from == winnerSlot) return &r;
    return nullptr;
}

}  // namespace knockout::engine
