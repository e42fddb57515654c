#pragma once

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "knockout/engine/engine.h"
#include "knockout/engine/occupancy.h"

// The working copy an engine operation changes: bracket, occupancy and player list. An
// operation that is refused or cancelled throws its copy away; the live tables never see a
// half-done step.
namespace knockout::engine::detail {

inline const QString kCallMarker = QStringLiteral("<Tisch:");
inline const QString kReady = QStringLiteral("g+");
inline const QString kCalled = QStringLiteral("r+");
inline const QString kPlayed = QStringLiteral("w");
inline const QString kFinal = QStringLiteral("ge");

class BracketState {
  private:
    struct Copies {
        store::Table bracket, occupancy;
        std::optional<store::Table> players;
    };
    std::unique_ptr<Copies> copies_;

  public:
    // Read: works on the live tables and must not change them. Change: works on copies.
    enum Mode { Read, Change };
    BracketState(const SystemLayout& layout, const EngineTables& live, Mode mode);
    BracketState(const BracketState&) = delete;
    BracketState& operator=(const BracketState&) = delete;

    store::Table& bracket;
    store::Table& occupancyTable;
    store::Table* players;
    Occupancy occupancy;
    std::vector<VoidEntry> voided;
    bool occupancyChanged = false;

    // Rows of a partition, counted from 1.
    int row(const PartitionRef& p, SlotName slot) const;  // table row, -1 for none

    // A slot's state and occupant: `Farb1`, `Spi`, `Lfd_nr` on the player side, `Farb2`,
    // `Gew`, `G_Nr1` on the winner side.
    QString state(const PartitionRef& p, SlotName slot) const;
    void setState(const PartitionRef& p, SlotName slot, const QString& state);
    QString name(const PartitionRef& p, SlotName slot) const;
    int number(const PartitionRef& p, SlotName slot) const;
    bool holdsCallMarker(const PartitionRef& p, SlotName slot) const;
    // A name that is a player (not a call marker).
    bool holdsPlayer(const PartitionRef& p, SlotName slot) const;
    void setOccupant(const PartitionRef& p, SlotName slot, const QString& name, int number);
    // Empties the slot; a player slot also loses identity, club and district.
    void clearOccupant(const PartitionRef& p, SlotName slot);

    // The match row of m as a table row.
    int matchRow(const MatchRef& m) const { return m.part.tableRow(m.match.matchRow()); }
    bool isCalled(const MatchRef& m) const;
    Readiness readiness(const MatchRef& m) const;
    // Participant states of a match, both at once.
    void setParticipants(const MatchRef& m, const QString& state);

    // The match slot s plays in next (its pair for a player slot, its next match for a winner
    // slot); nothing for finals and blocked slots.
    std::optional<MatchRef> matchFrom(const PartitionRef& p, SlotName s) const;

    // Every match of the partition that can be played (no blocked participant), draw by draw
    // in row order.
    std::vector<MatchRef> matches(const PartitionRef& p) const;

    // Frees the match's table, when it holds this call.
    void releaseTable(const MatchRef& m);
    // A called match back to ready.
    void uncall(const MatchRef& m, bool keepPlan);
    // Undoes what the present occupant of s did from s: a call is taken back, a decided match
    // is voided with everything that followed from it, along the winner's path and along
    // every loser route.
    void releaseSlot(const PartitionRef& p, SlotName s, bool keepPlan);
    void voidMatch(const MatchRef& m, bool keepPlan);
    // A pair with exactly one player, both ready, and an empty winner slot: the player moves
    // on without a result. A call marker counts as a player. False when it is no such pair.
    bool giveBye(const MatchRef& m);
    // The byes of later rounds that follow from the results so far (Top24 B and the
    // sixteen-player draws): consolation slots nobody can reach get -98, their opponents move
    // on. True when anything changed.
    bool autoByesAfterResult(const PartitionRef& p);

    // The loser of a decided match (0: a bye).
    int loserOf(const MatchRef& m) const;

  private:
    const SystemLayout& L_;
};

}  // namespace knockout::engine::detail
