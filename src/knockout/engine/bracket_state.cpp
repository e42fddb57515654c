/*
 * Reads and changes the slots of a bracket and undoes matches together with what followed from
 * them. A match moves from ready through called to played, shown by the states of its two
 * participants and by what its winner slot holds. Undoing runs as a recursion: voiding a match
 * releases the slots its winner and loser moved to, and releasing a slot takes back a call or
 * voids the next match. Undone matches are collected in voided, and a freed table sets
 * occupancyChanged, which tells the engine to copy the occupancy back.
 */
#include "knockout/engine/bracket_state.h"

namespace knockout::engine::detail {

namespace {

bool isPlayerSide(SlotName s) {
    return s.side() == Side::Player;
}

const char* stateField(SlotName s) {
    return isPlayerSide(s) ? "Farb1" : "Farb2";
}
const char* nameField(SlotName s) {
    return isPlayerSide(s) ? "Spi" : "Gew";
}
const char* numberField(SlotName s) {
    return isPlayerSide(s) ? "Lfd_nr" : "G_Nr1";
}

}  // namespace

// Relies on the declaration order in the class: copies_ comes first, so the references after it
// can bind to the copies, and occupancy comes after the table it wraps. In Read mode copies_ is
// null and everything refers to the live tables. A missing player list stays a null pointer in
// both modes.
BracketState::BracketState(const SystemLayout& layout, const EngineTables& live, Mode mode)
    : copies_(mode == Change
                  ? std::make_unique<Copies>(Copies{
                        *live.bracket, *live.occupancy,
                        live.players ? std::optional<store::Table>(*live.players) : std::nullopt})
                  : nullptr),
      bracket(copies_ ? copies_->bracket : *live.bracket),
      occupancyTable(copies_ ? copies_->occupancy : *live.occupancy),
      players(copies_ ? (copies_->players ? &*copies_->players : nullptr) : live.players),
      occupancy(occupancyTable, live.maxTables),
      L_(layout) {}

// Callers must test for -1 before touching the table; the accessors below then read an empty value
// or write nothing.
int BracketState::row(const PartitionRef& p, SlotName slot) const {
    const auto ref = L_.locate(slot);
    if (!ref) return -1;
    return p.tableRow(ref->row());
}

QString BracketState::state(const PartitionRef& p, SlotName s) const {
    const int r = row(p, s);
    return r < 0 ? QString() : bracket.trimmed(r, stateField(s)).trimmed();
}

void BracketState::setState(const PartitionRef& p, SlotName s, const QString& st) {
    const int r = row(p, s);
    if (r < 0) return;
    // A final slot stays yellow whatever happens to its player.
    if (!isPlayerSide(s) && bracket.trimmed(r, "Farb2").trimmed() == kFinal) return;
    bracket.setText(r, stateField(s), st);
}

QString BracketState::name(const PartitionRef& p, SlotName s) const {
    const int r = row(p, s);
    return r < 0 ? QString() : bracket.trimmed(r, nameField(s)).trimmed();
}

int BracketState::number(const PartitionRef& p, SlotName s) const {
    const int r = row(p, s);
    return r < 0 ? 0 : int(bracket.intOr0(r, numberField(s)));
}

// Winner slots alone are tested, so whatever text stands in a player slot counts as a name.
bool BracketState::holdsCallMarker(const PartitionRef& p, SlotName s) const {
    return !isPlayerSide(s) && name(p, s).startsWith(kCallMarker);
}

bool BracketState::holdsPlayer(const PartitionRef& p, SlotName s) const {
    return !name(p, s).isEmpty() && !holdsCallMarker(p, s);
}

// Writes name and number but not the state, which the caller sets separately.
void BracketState::setOccupant(const PartitionRef& p, SlotName s, const QString& nm, int no) {
    const int r = row(p, s);
    if (r < 0) return;
    bracket.setText(r, nameField(s), nm);
    bracket.setInteger(r, numberField(s), no);
}

void BracketState::clearOccupant(const PartitionRef& p, SlotName s) {
    const int r = row(p, s);
    if (r < 0) return;
    bracket.setBlank(r, nameField(s));
    bracket.setInteger(r, numberField(s), 0);
    // Identity, club and district belong to the player slot of the row. Clearing the winner slot
    // of the same row must leave them, since that row's player is someone else's entry.
    if (isPlayerSide(s))
        for (const char* f : {"InterneNr", "Verein", "Bezirk"}) bracket.setBlank(r, f);
}

// Judges by the winner field, independently of the participants' states, so the two can be
// compared for consistency.
bool BracketState::isCalled(const MatchRef& m) const {
    return bracket.trimmed(matchRow(m), "Gew").startsWith(kCallMarker);
}

// Ready needs two real players, so a pair waiting for an opponent, or for a call still being
// played, is Other. Mixed states are Other as well.
Readiness BracketState::readiness(const MatchRef& m) const {
    const PartitionRef& p = m.part;
    const SlotName a = m.match.upper, b = m.match.lower;
    const QString sa = state(p, a), sb = state(p, b);
    const bool named = !name(p, a).isEmpty() && !name(p, b).isEmpty();
    if (sa == kReady && sb == kReady && holdsPlayer(p, a) && holdsPlayer(p, b))
        return Readiness::Ready;
    if (sa == kCalled && sb == kCalled && named) return Readiness::Called;
    if (sa == kPlayed && sb == kPlayed) return Readiness::Decided;
    return Readiness::Other;
}

void BracketState::setParticipants(const MatchRef& m, const QString& st) {
    setState(m.part, m.match.upper, st);
    setState(m.part, m.match.lower, st);
}

std::optional<MatchRef> BracketState::matchFrom(const PartitionRef& p, SlotName s) const {
    const auto found = matchOf(L_, s);
    if (!found) return std::nullopt;
    return MatchRef{p, *found, s};
}

std::vector<MatchRef> BracketState::matches(const PartitionRef& p) const {
    std::vector<MatchRef> out;
    for (const DrawDef& d : L_.draws) {
        // Stops before the last row, which has no winner slot.
        for (int setz = 1; setz < d.size; ++setz) {
            // The pair is computed from the winner's row. A row whose pair reaches outside the
            // draw has no match.
            const auto [u, l] = participantsOfMatchRow(setz, mal(setz));
            if (u < 1 || l > d.size) continue;
            const Side side = mal(setz) <= 1 ? Side::Player : Side::Winner;
            const auto m = matchFrom(p, L_.slotOf(d, u, side));
            // Looking up the upper participant yields the whole match. The row comparison drops a
            // slot that leads to a different match than the one being listed.
            if (m && m->match.matchSetz == setz) out.push_back(*m);
        }
    }
    return out;
}

// Identifies the call by table, call time, both numbers and D_1, so these must still be in the
// bracket when this runs.
void BracketState::releaseTable(const MatchRef& m) {
    const int mr = matchRow(m);
    const int table = bracket.trimmed(mr, "T_1").trimmed().toInt();
    const QString d1(QChar::fromLatin1(m.part.def->d1));
    if (occupancy.release(table, bracket.dateTime(mr, "Aufruf_am"), number(m.part, m.match.upper),
                          number(m.part, m.match.lower), d1))
        occupancyChanged = true;
}

void BracketState::uncall(const MatchRef& m, bool keepPlan) {
    const int mr = matchRow(m);
    if (isCalled(m)) {
        // Must precede the blanking below: the table number and call time are read from T_1 and
        // Aufruf_am.
        releaseTable(m);
        bracket.setBlank(mr, "Gew");
        bracket.setInteger(mr, "G_Nr1", 0);
    }
    if (!keepPlan)
        for (const char* f : {"T_1", "Z_1", "Aufruf_am"}) bracket.setBlank(mr, f);
    // Done even if no call marker was found, so participants left in the called state become ready
    // again.
    setParticipants(m, kReady);
    voided.push_back({m.match.upper, m.match.lower, true});
}

// With numbers 12 and 7 and winner 7 the loser is 12. If the opponent's number is 0 or a negative
// mark such as -98, the result is 0 and there is no loser to follow.
int BracketState::loserOf(const MatchRef& m) const {
    const int winner = int(bracket.intOr0(matchRow(m), "G_Nr1"));
    const int a = number(m.part, m.match.upper), b = number(m.part, m.match.lower);
    const int loser = winner == a ? b : a;
    return loser > 0 && winner > 0 ? loser : 0;
}

void BracketState::releaseSlot(const PartitionRef& p, SlotName s, bool keepPlan) {
    const auto m = matchFrom(p, s);
    if (!m) return;
    // The state is read once, before either branch, so a call just taken back is not voided as
    // well. A ready slot needs no undoing, and a slot without a next match ends the recursion.
    const QString st = state(p, s);
    if (st == kCalled) uncall(*m, keepPlan);
    if (st == kPlayed) voidMatch(*m, keepPlan);
}

bool BracketState::giveBye(const MatchRef& m) {
    const PartitionRef& p = m.part;
    const SlotName a = m.match.upper, b = m.match.lower;
    if (state(p, a) != kReady || state(p, b) != kReady) return false;
    const bool hasA = !name(p, a).isEmpty(), hasB = !name(p, b).isEmpty();
    // Two names mean a real match, two empty slots mean nobody to move on. A call marker counts as
    // a name here, because its match will still send an opponent.
    if (hasA == hasB) return false;
    const SlotName present = hasA ? a : b;
    // A marker standing alone is not a player and cannot be moved on.
    if (holdsCallMarker(p, present)) return false;
    const int mr = matchRow(m);
    if (!bracket.trimmed(mr, "Gew").isEmpty()) return false;
    bracket.setText(mr, "Gew", name(p, present));
    bracket.setInteger(mr, "G_Nr1", number(p, present));
    bracket.setBlank(mr, "Ergebnis");
    // Both sides become played, the empty one too, so the pair reads as decided.
    setParticipants(m, kPlayed);
    return true;
}

bool BracketState::autoByesAfterResult(const PartitionRef& p) {
    auto S = [](char letter, int n) { return SlotName{letter, n}; };
    auto filled = [&](SlotName s) { return holdsPlayer(p, s); };
    auto all = [&](std::initializer_list<int> numbers) {
        for (int n : numbers)
            if (!filled(S('R', n))) return false;
        return true;
    };
    auto byeOf = [&](SlotName s) {
        const auto m = matchFrom(p, s);
        return m && giveBye(*m);
    };
    // Answers false for a slot already marked, so a repeated run does not report a change again.
    auto mark = [&](SlotName s) {
        if (number(p, s) == -98) return false;
        setOccupant(p, s, {}, -98);
        return true;
    };
    bool changed = false;
    // An empty slot may just be waiting for its player. Nothing in the S slots is judged
    // unreachable until all eight of these R slots hold players.
    const bool firstRound = all({2, 6, 10, 14, 18, 22, 26, 30});
    const bool secondRound = all({4, 12, 20, 28});
    const int entries[4][2] = {{2, 6}, {10, 14}, {18, 22}, {26, 30}};
    if (firstRound) {
        // If S6 holds a player and S2 is empty, S2 gets -98 and the player in S6 is moved on.
        for (const auto& e : entries) {
            for (int n : e)
                if (!filled(S('S', n))) changed |= mark(S('S', n));
            for (int n : e)
                if (filled(S('S', n))) changed |= byeOf(S('S', n));
        }
    }
    bool firstMatchesDone = true;
    const int winners[4] = {4, 12, 20, 28};
    for (int i = 0; i < 4; ++i) {
        const SlotName w = S('S', winners[i]);
        if (filled(w)) continue;
        // When both feeding slots are marked, nobody can arrive here either: -98 in S2 and S6 puts
        // -98 in S4.
        if (number(p, S('S', entries[i][0])) == -98 && number(p, S('S', entries[i][1])) == -98)
            changed |= mark(w);
        firstMatchesDone = false;
    }
    if (firstMatchesDone)
        for (int n : {33, 35, 37, 39})
            if (filled(S('P', n))) changed |= byeOf(S('P', n));
    if (secondRound) {
        for (const auto& pair : {std::pair{4, 12}, std::pair{20, 28}}) {
            const SlotName a = S('S', pair.first), b = S('S', pair.second);
            // The explicit -98 is required because an empty name alone could mean a match still to
            // be played. With S4 marked and S12 filled, S12 gets the bye.
            if (!filled(a) && number(p, a) == -98 && filled(b)) changed |= byeOf(b);
            if (!filled(b) && number(p, b) == -98 && filled(a)) changed |= byeOf(a);
        }
    }
    return changed;
}

void BracketState::voidMatch(const MatchRef& m, bool keepPlan) {
    const PartitionRef& p = m.part;
    // Worked out first, because the winner's number it depends on is cleared further down. A bye
    // gives 0, which skips the loser's route.
    const int loser = loserOf(m);
    // Must run while the winner still stands in the slot: if the next match is called, its table
    // is released by comparing the participants' numbers. The loser's target is released before it
    // is cleared for the same reason.
    releaseSlot(p, m.match.winner, keepPlan);
    if (m.match.route && loser > 0) {
        // Only the loser's own way on is undone; whoever else stands there stays.
        const SlotName target = m.match.route->to;
        if (number(p, target) == loser) {
            releaseSlot(p, target, keepPlan);
            clearOccupant(p, target);
        }
    }
    const int mr = matchRow(m);
    bracket.setBlank(mr, "Gew");
    bracket.setInteger(mr, "G_Nr1", 0);
    bracket.setBlank(mr, "Ergebnis");
    bracket.setText(mr, "R1", QStringLiteral(" "));
    setParticipants(m, kReady);
    // Logged after the recursion, so later matches stand before the match that caused their
    // undoing.
    voided.push_back({m.match.upper, m.match.lower, false});
}

}  // namespace knockout::engine::detail
