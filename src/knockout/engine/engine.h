#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "knockout/engine/match_of.h"
#include "knockout/engine/partition.h"
#include "knockout/engine/player_list.h"
#include "knockout/engine/prompts.h"
#include "store/dbf_table.h"

namespace knockout::engine {

namespace detail {
class BracketState;
}

// A match of one partition, with its slots.
struct MatchRef {
    PartitionRef part;
    MatchSlots match;
    SlotName clicked;  // the slot the operator named; the occupancy keeps it
};

enum class Readiness { Ready, Called, Decided, Other };
enum class CallMode { Schedule, Hand };

// A match that an operation cancelled, named by its two slots ("R2-R6").
struct VoidEntry {
    SlotName upper, lower;
    bool wasCalled;  // taken back from a table rather than voided after a result
    QString text() const;
};

struct OpResult {
    bool bracketChanged = false;
    bool playersChanged = false;
    bool occupancyChanged = false;
    std::vector<VoidEntry> voided;
    // Why the step was refused, for the window to show; empty otherwise. The engine tells
    // the operator none of these itself.
    QString refusal;
    bool changed() const { return bracketChanged || playersChanged || occupancyChanged; }
};

// A place of the places list: the player by number, name from the bracket.
struct PlaceEntry {
    int place = 0;
    int number = 0;  // 0: nobody (an undecided final, or the loser of a bye)
    QString name;
};

// The live tables an engine works on. The bracket table is the whole file; the occupancy
// table is shared by every partition of the system (and the main/consolation systems share
// one between them).
struct EngineTables {
    store::Table* bracket = nullptr;
    store::Table* occupancy = nullptr;
    store::Table* players = nullptr;  // may be missing until the first player is placed
    int maxTables = 24;               // how far the occupancy may grow
    QString feld816;                  // main/consolation: "16er" or "8er"
};

class Engine {
  public:
    using Clock = std::function<QDateTime()>;
    Engine(const SystemLayout& layout, EngineTables tables, const PlayerRegistry* registry,
           Prompts& prompts, Clock clock);

    const SystemLayout& layout() const { return L_; }

    // Settings of the main/consolation windows: winning games per discipline, and whether a
    // result needs a call first. The Top systems keep their rules.
    void setWinningGames(int w) { winningGames_ = w; }
    void setCallsRequired(bool required) { callsRequired_ = required; }
    int winningGames() const;

    // Partitions and matches.
    FoundPartition partition(std::string_view key, int d0 = 0) const;
    std::optional<MatchRef> resolve(const PartitionRef& p, SlotName slot) const;
    Readiness readiness(const MatchRef& m) const;
    // Every match the partition can play, draw by draw in row order.
    std::vector<MatchRef> matches(const PartitionRef& p) const;
    std::vector<int> freeTables() const;

    // The road of a match.
    OpResult call(const MatchRef& m, CallMode mode, PopupPlace place = {});
    OpResult takeBack(const MatchRef& m);
    // Asks for the score; a decided pair goes to the change of winner.
    OpResult enterResult(const MatchRef& m);
    OpResult changeWinner(const MatchRef& m);
    // What a change of winner of m would cancel (the matches that followed it).
    std::vector<VoidEntry> planChangeOfWinner(const MatchRef& m) const;
    OpResult correctResult(const PartitionRef& p, int matchRow);

    // Byes.
    OpResult bye(const MatchRef& m);
    OpResult undoBye(const PartitionRef& p, SlotName source, SlotName target);
    // Every first-round pair of the start draws with exactly one player and an empty winner
    // slot: the player moves on.
    OpResult autoByesFirstRound(const PartitionRef& p);
    // The byes of later rounds that the results make certain (the systems with that rule run
    // it after every result themselves).
    OpResult autoByesAfterResult(const PartitionRef& p);

    // Start players.
    // Why a start slot may not be replaced now; empty when it may.
    QString seedRefusal(const PartitionRef& p, SlotName slot) const;
    OpResult placeStart(const PartitionRef& p, SlotName slot, const PlayerData& player);
    OpResult moveOrSwap(const PartitionRef& from, SlotName source, const PartitionRef& to,
                        SlotName target);
    // ask false: the caller has asked its own question already (the seeding's blanking).
    OpResult removeStart(const PartitionRef& p, SlotName slot, bool ask = true);

    // Places, clear, checks.
    std::vector<PlaceEntry> places(const PartitionRef& p) const;
    OpResult clearPartition(const PartitionRef& p);
    // What is wrong with the bracket and its occupancy; empty when all is well: every called
    // match holds its table and every taken table holds a called match.
    QStringList check() const;

  private:
    using Work = detail::BracketState;
    // Puts the working copy in place of the live tables.
    OpResult commit(Work& w, OpResult r);
    bool keepPlan() const { return L_.rules.takeBackKeepsPlan; }

    const SystemLayout& L_;
    EngineTables t_;
    const PlayerRegistry* registry_;
    Prompts& prompts_;
    Clock clock_;
    int winningGames_ = 0;
    bool callsRequired_ = true;
};

}  // namespace knockout::engine
