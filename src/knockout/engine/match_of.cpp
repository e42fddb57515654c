/*
 * Works out the whole match from one of its slots: the slot is located, partner and match row are
 * computed as row numbers within the draw, and these are turned back into slot names.
 */
#include "knockout/engine/match_of.h"

namespace knockout::engine {

std::optional<MatchSlots> matchOf(const SystemLayout& L, SlotName slot) {
    const auto ref = L.locate(slot);
    if (!ref || L.isBlocked(*ref) || L.isFinal(*ref)) return std::nullopt;
    const DrawDef& d = *ref->draw;
    MatchSlots m{&d, 0, 0, 0, ref->side, {}, {}, {}, nullptr};
    if (ref->side == Side::Player) {
        m.upperSetz = matchRowOfPlayerSlot(ref->setz);
        m.lowerSetz = m.upperSetz + 1;
        m.matchSetz = m.upperSetz;
    } else {
        const int step = skp(ref->setz);
        const int partner = partnerRow(ref->setz, step);
        m.matchSetz = parentRow(ref->setz, step);
        // A positive step marks the given slot as the upper one, otherwise its partner is. Player
        // A thus stays the upper slot whichever of the two was asked for.
        m.upperSetz = step > 0 ? ref->setz : partner;
        m.lowerSetz = step > 0 ? partner : ref->setz;
    }
    if (m.lowerSetz > d.size || m.upperSetz < 1) return std::nullopt;
    const SlotRef upper{&d, m.upperSetz, m.side}, lower{&d, m.lowerSetz, m.side};
    if (L.isBlocked(upper) || L.isBlocked(lower)) return std::nullopt;
    m.upper = L.slotOf(d, m.upperSetz, m.side);
    m.lower = L.slotOf(d, m.lowerSetz, m.side);
    m.winner = L.slotOf(d, m.matchSetz, Side::Winner);
    m.route = L.routeFrom(m.winner);
    return m;
}

}  // namespace knockout::engine
