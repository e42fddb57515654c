// Byes and the players of the first rounds: placing, moving, swapping, removing.
#include "knockout/engine/bracket_state.h"
#include "knockout/engine/engine.h"

namespace knockout::engine {

using namespace detail;

namespace {

QString slotText(SlotName s) {
    return QString::fromStdString(s.padded()).trimmed();
}

// Whether a player can still arrive in the empty slot s: from the match that feeds it, or
// along the loser route that ends there, while that match is not decided.
bool reachable(const detail::BracketState& w, const SystemLayout& L, const PartitionRef& p,
               SlotName s, int depth);

// Follows the feeding matches backwards until it meets a named slot, a decided match or a slot
// with no source.
bool reachable(const detail::BracketState& w, const SystemLayout& L, const PartitionRef& p,
               SlotName s, int depth) {
    // A filled slot ends the search with true; a call marker counts as filled too. The depth limit
    // stops a search that loops through the routes: beyond 64 steps an empty slot gives false.
    if (depth > 64 || !w.name(p, s).isEmpty()) return !w.name(p, s).isEmpty();
    // The mark -98 stands in a route target that waits for no loser, so nobody arrives here.
    if (w.number(p, s) == -98) return false;
    const auto ref = L.locate(s);
    if (!ref) return false;
    if (s.side() == Side::Winner) {
        // The match recorded in this row feeds the slot.
        const auto [u, l] = participantsOfMatchRow(ref->setz, mal(ref->setz));
        // In the first match row of a draw the pair sits in player slots; in later ones it sits in
        // the winner slots of the round before.
        const Side side = mal(ref->setz) <= 1 ? Side::Player : Side::Winner;
        if (u >= 1 && l <= ref->draw->size) {
            const auto m = w.matchFrom(p, L.slotOf(*ref->draw, u, side));
            if (m && m->match.winner == s) {
                if (w.readiness(*m) == Readiness::Decided) return false;
                // One reachable side is enough, since a lone player can still move on by a bye.
                return reachable(w, L, p, m->match.upper, depth + 1) ||
                       reachable(w, L, p, m->match.lower, depth + 1);
            }
        }
    }
    // An entry slot: the loser of the match whose route ends here.
    for (const RouteDef& r : L.routes) {
        // The first route that ends in s settles the answer, as both paths below return.
        if (r.to != s) continue;
        const auto ws = L.locate(r.from);
        if (!ws) return false;
        const auto [u, l] = participantsOfMatchRow(ws->setz, mal(ws->setz));
        const Side side = mal(ws->setz) <= 1 ? Side::Player : Side::Winner;
        const auto m = w.matchFrom(p, L.slotOf(*ws->draw, u, side));
        if (!m || w.readiness(*m) == Readiness::Decided) return false;
        // Both sides are needed here: a match with a single player has no loser to send along the
        // route.
        return reachable(w, L, p, m->match.upper, depth + 1) &&
               reachable(w, L, p, m->match.lower, depth + 1);
    }
    return false;
}

}  // namespace

OpResult Engine::bye(const MatchRef& m) {
    Work w(L_, t_, Work::Change);
    const PartitionRef& p = m.part;
    const SlotName a = m.match.upper, b = m.match.lower;
    if (w.state(p, a) != kReady || w.state(p, b) != kReady) return {};
    // A call marker counts as a player: that match is still at its table.
    const bool hasA = !w.name(p, a).isEmpty(), hasB = !w.name(p, b).isEmpty();
    // Two occupied slots make a match and two empty ones have nobody to move on, so a bye needs
    // exactly one.
    if (hasA == hasB) return {};
    const SlotName present = hasA ? a : b, empty = hasA ? b : a;
    // The lone entry may be the marker of a called match, whose winner is not known yet.
    if (w.holdsCallMarker(p, present)) return {};
    // A player who may still come does not forbid the bye; the operator is asked to confirm it.
    if (reachable(w, L_, p, empty, 0)) {
        const Question ask{QStringLiteral("Auf den Platz %1 kann noch ein Spieler kommen !\n\n"
                                          "Trotzdem Freilos für '%2' ?")
                               .arg(slotText(empty), w.name(p, present)),
                           QStringLiteral("ACHTUNG:"), true, false};
        if (!prompts_.confirm(ask)) return {};
    }
    if (!w.giveBye(m)) return {};
    OpResult r;
    r.bracketChanged = true;
    return commit(w, r);
}

// Collects the byes in one working copy and commits them together.
OpResult Engine::autoByesFirstRound(const PartitionRef& p) {
    Work w(L_, t_, Work::Change);
    OpResult r;
    for (const MatchRef& m : w.matches(p)) {
        // Skips later rounds and draws whose letter is not in startLetters; for the 16-player
        // layout that leaves the first round of draw R.
        if (m.match.side != Side::Player ||
            L_.rules.startLetters.find(m.match.draw->letter) == std::string_view::npos)
            continue;
        const SlotName a = m.match.upper, b = m.match.lower;
        const bool hasA = w.holdsPlayer(p, a), hasB = w.holdsPlayer(p, b);
        const int mr = w.matchRow(m);
        // A filled Gew means the pair already has a winner or is called. It also makes a second
        // run harmless, since the first one wrote the name there.
        if (hasA == hasB || !w.bracket.trimmed(mr, "Gew").isEmpty()) continue;
        if (w.state(p, a) != kReady || w.state(p, b) != kReady) continue;
        const SlotName present = hasA ? a : b;
        w.bracket.setText(mr, "Gew", w.name(p, present));
        w.bracket.setInteger(mr, "G_Nr1", w.number(p, present));
        // kPlayed locks both start slots: untouched then fails for them until undoBye sets the
        // pair back to kReady.
        w.setParticipants(m, kPlayed);
        r.bracketChanged = true;
    }
    if (!r.bracketChanged) return {};
    return commit(w, r);
}

OpResult Engine::autoByesAfterResult(const PartitionRef& p) {
    Work w(L_, t_, Work::Change);
    if (!w.autoByesAfterResult(p)) return {};
    OpResult r;
    r.bracketChanged = true;
    return commit(w, r);
}

// source is the winner slot the player moved on to, target a slot of the pair he came from. The
// checks make sure the two belong to the same match.
OpResult Engine::undoBye(const PartitionRef& p, SlotName source, SlotName target) {
    Work w(L_, t_, Work::Change);
    if (source.side() != Side::Winner || source == target) return {};
    const QString st = w.state(p, source);
    // Once the player's next match is called or played, his slot is in neither of these states and
    // the bye can't be undone.
    if (st != kReady && st != kFinal) return {};
    const auto m = w.matchFrom(p, target);
    if (!m || m->match.winner != source) return {};
    const QString who = w.name(p, source);
    if (who.isEmpty() || (who != w.name(p, m->match.upper) && who != w.name(p, m->match.lower)))
        return {};
    // Two real players mean a played match, whose winner is changed through changeWinner instead.
    if (w.holdsPlayer(p, m->match.upper) && w.holdsPlayer(p, m->match.lower)) return {};
    // A route that waits for no loser because of this bye may hold the mark -98 and a bye
    // given because of it: while that pair is decided the bye stays.
    if (m->match.route && w.number(p, m->match.route->to) == -98) {
        const auto next = w.matchFrom(p, m->match.route->to);
        if (next && w.readiness(*next) != Readiness::Ready &&
            w.readiness(*next) != Readiness::Other)
            return {};
        // Number 0 in place of -98 opens the slot again, so the loser of this pair can arrive once
        // it is played.
        w.setOccupant(p, m->match.route->to, {}, 0);
    }
    const int mr = w.matchRow(*m);
    // Clearing Gew and G_Nr1 and setting both slots to kReady meets the conditions of untouched,
    // so start slots can be changed again.
    w.bracket.setBlank(mr, "Gew");
    w.bracket.setInteger(mr, "G_Nr1", 0);
    w.bracket.setBlank(mr, "Ergebnis");
    w.setParticipants(*m, kReady);
    OpResult r;
    r.bracketChanged = true;
    return commit(w, r);
}

namespace {

// isBlocked needs the located slot, so locate is tested first. Callers rely on true meaning that
// locate succeeds, and dereference its result unchecked.
bool isStartSlot(const SystemLayout& L, SlotName s) {
    const auto ref = L.locate(s);
    return ref && s.side() == Side::Player && !L.isBlocked(*ref) &&
           L.rules.startLetters.find(s.letter) != std::string_view::npos;
}

// A start slot may change its player only while its pair is untouched.
bool untouched(const detail::BracketState& w, const PartitionRef& p, SlotName s) {
    const auto m = w.matchFrom(p, s);
    if (!m) return false;
    const int mr = w.matchRow(*m);
    // A called pair fails through the marker in Gew, a decided one through its state, name or
    // number.
    return w.state(p, m->match.upper) == kReady && w.state(p, m->match.lower) == kReady &&
           w.bracket.trimmed(mr, "Gew").isEmpty() && w.bracket.intOr0(mr, "G_Nr1") <= 0;
}

// The question before two first-round players change places, in the words of each system;
// the eight-player system quotes both names, since its two draws stand side by side.
QString swapQuestion(System system) {
    switch (system) {
        case System::Ko8:
            return QStringLiteral("Spieler:    '%1'  +  '%2'\n\n    tauschen die Plätze ??");
        case System::Top24B:
        case System::Ko16:
            return QStringLiteral("Spieler:   %1  +  %2\n\n    tauschen die Plätze ??");
        default:
            return QStringLiteral("Spieler:  %1  +  %2\n\n    tauschen die Plätze ??");
    }
}

}  // namespace

// Reads without changing anything, so a window can ask before it offers the slot; placeStart
// applies the same test.
QString Engine::seedRefusal(const PartitionRef& p, SlotName slot) const {
    const Work w(L_, t_, Work::Read);
    if (!isStartSlot(L_, slot)) return QStringLiteral("Kein Startplatz: %1").arg(slotText(slot));
    if (!untouched(w, p, slot))
        return QStringLiteral(
                   "Der Platz %1 ist schon im Spiel. Zuerst das Spiel zurücknehmen "
                   "oder den Gewinner ändern !")
            .arg(slotText(slot));
    return {};
}

OpResult Engine::placeStart(const PartitionRef& p, SlotName slot, const PlayerData& player) {
    OpResult r;
    r.refusal = seedRefusal(p, slot);
    if (!r.refusal.isEmpty()) return r;
    Work w(L_, t_, Work::Change);
    const int row = w.row(p, slot);
    // The number comes from the row of the slot, not from the player: whoever stands in this place
    // carries it. A player already there is overwritten without a question.
    const int number = p.number(L_.locate(slot)->row());
    w.bracket.setText(row, "Spi", player.name);
    w.bracket.setInteger(row, "Lfd_nr", number);
    w.bracket.setText(row, "InterneNr", player.internalNr);
    w.bracket.setText(row, "Verein", player.club);
    w.bracket.setText(row, "Bezirk", player.district);
    r.bracketChanged = true;
    // Without a players table or registry the bracket is still filled, and playersChanged stays
    // false.
    if (w.players && registry_) {
        registry_->enter(*w.players, number, player);
        r.playersChanged = true;
    }
    return commit(w, r);
}

OpResult Engine::moveOrSwap(const PartitionRef& from, SlotName source, const PartitionRef& to,
                            SlotName target) {
    Work w(L_, t_, Work::Change);
    if (!isStartSlot(L_, source) || !isStartSlot(L_, target)) return {};
    const bool samePart = from == to;
    if (samePart && source == target) return {};
    // Between partitions a move needs the MainAndConsolation rule and the same d0; under
    // WithinPartition, as in the 16-player layout, it is refused.
    if (!samePart && (L_.rules.moves != MoveScope::MainAndConsolation || from.d0 != to.d0))
        return {};
    if (w.name(from, source).isEmpty()) return {};
    if (!untouched(w, from, source) || !untouched(w, to, target)) return {};

    const int rs = w.row(from, source), rt = w.row(to, target);
    const int ns = int(w.bracket.intOr0(rs, "Lfd_nr"));
    // Computed from the row rather than read, because an empty target may hold 0, as a source does
    // after a move.
    const int nt = to.number(L_.locate(target)->row());
    OpResult r;
    r.bracketChanged = true;
    r.playersChanged = w.players && registry_;
    if (!w.name(to, target).isEmpty()) {
        const Question ask{swapQuestion(L_.system).arg(w.name(from, source), w.name(to, target)),
                           {},
                           false,
                           false};
        if (!prompts_.confirm(ask)) return {};
        // Lfd_nr is left out on purpose: numbers belong to the rows. If rows 1 and 3 hold numbers
        // 1 and 3, the players change rows and each takes the number found there. Raw bytes are
        // copied, so the text is not converted on the way.
        for (const char* f : {"Spi", "InterneNr", "Verein", "Bezirk"}) {
            const QByteArray a = w.bracket.raw(rs, f);
            w.bracket.setRaw(rs, f, w.bracket.raw(rt, f));
            w.bracket.setRaw(rt, f, a);
        }
        if (r.playersChanged) registry_->swap(*w.players, ns, int(w.bracket.intOr0(rt, "Lfd_nr")));
    } else {
        // A move gives the target its own number and leaves the source blank with 0; the registry
        // entry then follows from ns to nt.
        w.bracket.setInteger(rt, "Lfd_nr", nt);
        for (const char* f : {"Spi", "InterneNr", "Verein", "Bezirk"}) {
            w.bracket.setRaw(rt, f, w.bracket.raw(rs, f));
            w.bracket.setBlank(rs, f);
        }
        w.bracket.setInteger(rs, "Lfd_nr", 0);
        if (r.playersChanged) registry_->renumber(*w.players, ns, nt);
    }
    return commit(w, r);
}

OpResult Engine::removeStart(const PartitionRef& p, SlotName slot, bool ask) {
    Work w(L_, t_, Work::Change);
    if (!isStartSlot(L_, slot) || w.state(p, slot) != kReady || w.name(p, slot).isEmpty())
        return {};
    if (!untouched(w, p, slot)) return {};
    const Question question{
        QStringLiteral("'%1'   aus dem KO-Feld entfernen ?").arg(w.name(p, slot)), {}, true, false};
    if (ask && !prompts_.confirm(question)) return {};
    // Read before clearOccupant empties the slot, since the registry entry is freed by this
    // number.
    const int number = w.number(p, slot);
    w.clearOccupant(p, slot);
    OpResult r;
    r.bracketChanged = true;
    if (w.players && registry_ && number > 0) {
        registry_->free(*w.players, number);
        r.playersChanged = true;
    }
    return commit(w, r);
}

}  // namespace knockout::engine
