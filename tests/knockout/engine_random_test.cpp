// Whole draws played at random: calls, take-backs, results, byes and changes of winner, with
// the bracket and its table occupancy checked after every step, and every change of winner
// compared with the same outcomes played again from the start; and for each system fixed draws
// whose places are known player by player.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "engine_fixture.h"
#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "shell/table_defs.h"

using namespace knockout::engine;
using namespace knockout::engine::testing;

namespace {

// One decision of a run: the match by its two slots and who won it (by number; 0 for a bye).
struct Decision {
    // The slots identify the match, in the order the layout gives them, so one decision can be
    // found again on a fresh bracket.
    SlotName upper, lower;
    // Kept as a number and not as a side, because the replay works out the side again from whoever
    // stands in the upper slot.
    int winner;
    bool bye;
    QString text;
};

bool sameMatch(const Decision& d, const VoidEntry& v) {
    return d.upper == v.upper && d.lower == v.lower;
}

// For a main/consolation system: its discipline and the shared occupancy table.
struct Discipline {
    // The defaults suit the Top48 and Top24 systems; a main/consolation run has to give the same
    // discipline number its table was built with.
    int d0 = 0;
    const store::Layout* tisch = nullptr;
    QString feld816;
};

// Plays one partition to its end. run seeds the bracket and repeats stepOnce until nothing is left
// to do, checking the engine after each step; results, byes and changes of winner keep log_ up to
// date. checkEnd then looks at the places, and compareWithReplay plays the log again on a second
// bracket. All choices in stepOnce come from rng_, so a seed that fails can be run again with the
// same course.
class RandomDraw {
  public:
    RandomDraw(const SystemLayout& layout, store::Table (*build)(const QString&), unsigned seed,
               std::string_view key, int empties, Discipline disc = {})
        : layout_(layout),
          build_(build),
          disc_(disc),
          rng_(seed),
          key_(key),
          empties_(empties),
          b_(layout, build(QStringLiteral("KO.dbf")), disc.d0, disc.tisch, disc.feld816) {}

    void run() {
        seed(b_);
        // The limit ends a run that would go round in circles; normally stepOnce returns false
        // first. A problem found by check leaves run at once, so checkEnd and the replay are
        // skipped.
        for (int step = 0; step < 2000 && stepOnce(); ++step) {
            const QStringList problems = b_.engine->check();
            ASSERT_TRUE(problems.isEmpty())
                << "step " << step << ": " << problems.join("; ").toStdString();
        }
        checkEnd();
        // Only a change of winner makes played matches void, so only then can the bracket differ
        // from one on which the final outcomes were played straight through.
        if (changedWinner_) compareWithReplay();
    }

  private:
    OccupancySource source() const {
        const System sys = layout_.system;
        const OccupancyProgram program = sys == System::Top48    ? OccupancyProgram::Top48
                                         : sys == System::Top24A ? OccupancyProgram::Top24a
                                                                 : OccupancyProgram::HptTro;
        return {program, &b_.bracket, disc_.feld816, !disc_.feld816.isEmpty()};
    }

    void seed(Top48Bench& b) {
        std::vector<SlotName> starts;
        for (const StartDef& s : layout_.starts) starts.push_back(s.slot);
        // A generator of its own, seeded from values that stay the same during a run: with 2 empty
        // slots out of 16 it starts from 2 * 7919 + 16 = 15854. The replay therefore leaves the
        // same slots empty, and rng_ is not advanced.
        std::mt19937 pick(static_cast<unsigned>(empties_ * 7919 + starts.size()));
        std::shuffle(starts.begin(), starts.end(), pick);
        // The first slots of the shuffled order stay empty; the others are seeded in that order.
        for (size_t i = empties_; i < starts.size(); ++i) b.seed(starts[i], key_);
        seeded_ = int(starts.size()) - empties_;
        // Has to follow the last seeding, because only then is it settled which slots stay empty.
        if (layout_.rules.autoByesFirstRound) b.engine->autoByesFirstRound(b.part(key_));
    }

    template <class T>
    const T& any(const std::vector<T>& v) {
        // The list must not be empty: size() - 1 is unsigned and would wrap round to a huge upper
        // bound. The result refers into the list and is valid only as long as that is.
        return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng_)];
    }
    bool chance(int percent) { return std::uniform_int_distribution<int>(1, 100)(rng_) <= percent; }

    QString randomScore(Winner w) {
        QStringList games;
        // The winner gives away at most two games before his three: with lost = 2 the text is
        // "-3,-4,5,6,7". Which side won is not in the text but goes into ScoreResult next to it.
        int lost = std::uniform_int_distribution<int>(0, 2)(rng_);
        for (int i = 0; i < lost; ++i) games << QStringLiteral("-%1").arg(i + 3);
        for (int i = 0; i < 3; ++i) games << QString::number(i + 5);
        (void)w;
        return games.join(u',');
    }

    // Does one thing and returns true, or returns false when nothing can be done any more. The
    // matches are sorted anew each time, since a single result can change the readiness of others.
    bool stepOnce() {
        std::vector<MatchRef> ready, called, decided, byes;
        const PartitionRef p = b_.part(key_);
        for (const MatchRef& m : b_.engine->matches(p)) {
            switch (b_.engine->readiness(m)) {
                case Readiness::Ready:
                    ready.push_back(m);
                    break;
                case Readiness::Called:
                    called.push_back(m);
                    break;
                case Readiness::Decided:
                    decided.push_back(m);
                    break;
                // Takes every other state, including pairs that still wait for players; whether
                // one of them can be closed is left to the engine's answer further down.
                default:
                    byes.push_back(m);
                    break;
            }
        }
        if (!decided.empty() && chance(4)) return changeWinner(any(decided));
        // Six times out of ten a called match is dealt with, and one in ten of those is taken
        // back. Otherwise the step goes on to call another match, so several are usually on the
        // tables together.
        if (!called.empty() && chance(60)) {
            const MatchRef& m = any(called);
            if (chance(10)) {
                // Nothing is logged: a call that is taken back decided nothing, and the match
                // becomes available again.
                b_.engine->takeBack(m);
                return true;
            }
            return result(m);
        }
        if (!ready.empty()) {
            // The table is queued before the call because the engine's question for it is answered
            // from the prompts.
            b_.prompts.tables.push_back(any(b_.engine->freeTables()));
            EXPECT_TRUE(b_.engine->call(any(ready), CallMode::Hand).changed());
            return true;
        }
        // Reached with nothing ready, so a result is entered without another throw of the dice and
        // the draw moves on.
        if (!called.empty()) return result(any(called));
        // Nothing to play: close the pairs that wait for nobody. A bye against a slot that a
        // player can still reach is asked about, and refused here.
        for (const MatchRef& m : byes) {
            if (b_.engine->bye(m).changed()) {
                log_.push_back({m.match.upper, m.match.lower, 0, true, {}});
                // One bye per step, as it can make another match ready and the lists above would
                // then be out of date.
                return true;
            }
        }
        return false;
    }

    bool result(const MatchRef& m) {
        const Winner w = chance(50) ? Winner::A : Winner::B;
        const QString text = randomScore(w);
        b_.prompts.scores.push_back(ScoreResult{text, w});
        EXPECT_TRUE(b_.engine->enterResult(m).changed());
        const PartitionRef& p = m.part;
        // The match row counts within the partition; tableRow turns it into the record of the
        // bracket table.
        const int mr = p.tableRow(m.match.matchRow());
        // The winner's number is read back from the bracket after the result was entered, so the
        // log holds what the engine wrote.
        log_.push_back(
            {m.match.upper, m.match.lower, int(b_.bracket.intOr0(mr, "G_Nr1")), false, text});
        return true;
    }

    bool changeWinner(const MatchRef& m) {
        const int mr = m.part.tableRow(m.match.matchRow());
        const int old = int(b_.bracket.intOr0(mr, "G_Nr1"));
        auto it = std::find_if(log_.begin(), log_.end(), [&](const Decision& d) {
            return d.upper == m.match.upper && d.lower == m.match.lower;
        });
        // Nothing changes in this case, but true is returned so that the run goes on.
        if (it == log_.end() || it->bye) return true;  // a bye is undone by a drop, not here
        // First-round participants are player slots with their number in Lfd_nr; later ones are
        // winner slots with theirs in G_Nr1.
        const int a = int(b_.bracket.intOr0(m.part.tableRow(m.match.upperRow()),
                                            m.match.side == Side::Player ? "Lfd_nr" : "G_Nr1"));
        // If the present winner came from the upper slot the lower one wins now, and the other way
        // round, so the change is a real one each time.
        const Winner w = old == a ? Winner::B : Winner::A;
        b_.prompts.scores.push_back(ScoreResult{QStringLiteral("9,9,9"), w});
        // Answers yes should the engine ask before it voids later matches. The list is emptied
        // after the call, so an answer that was not needed cannot serve a later question.
        b_.prompts.answers.push_back(true);
        const OpResult r = b_.engine->changeWinner(m);
        EXPECT_TRUE(r.bracketChanged);
        b_.prompts.answers.clear();
        // The entry is rewritten where it stands, so the replay reaches this match at its original
        // turn. This must be done before erase_if, which moves elements and makes the iterator
        // unusable.
        it->winner = int(b_.bracket.intOr0(mr, "G_Nr1"));
        it->text = QStringLiteral("9,9,9");
        EXPECT_NE(it->winner, old);
        const Decision changed = *it;
        // Decisions that the change made void leave the log, or the replay would play matches that
        // no longer stand. Entries with wasCalled are left out, as a match that was only called
        // has no decision here.
        std::erase_if(log_, [&](const Decision& d) {
            return std::any_of(r.voided.begin(), r.voided.end(),
                               [&](const VoidEntry& v) { return !v.wasCalled && sameMatch(d, v); });
        });
        changedWinner_ = true;
        return true;
    }

    void checkEnd() {
        const PartitionRef p = b_.part(key_);
        std::set<int> placed, places;
        for (const PlaceEntry& e : b_.engine->places(p)) {
            // Places that stay without a player, as they do after empty start slots, have no
            // number and are not counted.
            if (e.number <= 0) continue;
            EXPECT_TRUE(places.insert(e.place).second) << "place twice: " << e.place;
            EXPECT_TRUE(placed.insert(e.number).second) << "player twice: " << e.number;
        }
        // Together with the two checks for duplicates this means that each seeded player has
        // exactly one place.
        EXPECT_EQ(int(placed.size()), seeded_) << "seeded players without a place";
        // With all matches finished none of the tables may still be held by a call.
        EXPECT_EQ(int(b_.engine->freeTables().size()), 24);
        for (const MatchRef& m : b_.engine->matches(p)) {
            // Every match that had players was played; only pairs of nobody stay open.
            if (b_.engine->readiness(m) == Readiness::Decided) continue;
            EXPECT_TRUE(b_.text(m.match.upper.padded().c_str(),
                                m.match.side == Side::Player ? "Spi" : "Gew", key_)
                            .isEmpty() &&
                        b_.text(m.match.lower.padded().c_str(),
                                m.match.side == Side::Player ? "Spi" : "Gew", key_)
                            .isEmpty())
                << "open match " << m.match.upper.padded() << "-" << m.match.lower.padded();
        }
    }

    // The same decisions on a fresh bracket, in the order they stand in the log.
    void compareWithReplay() {
        // Built with the same function and discipline as the first bracket, so any difference at
        // the end comes from the course of play.
        Top48Bench ref(layout_, build_(QStringLiteral("KO.dbf")), disc_.d0, disc_.tisch,
                       disc_.feld816);
        seed(ref);
        const PartitionRef p = ref.part(key_);
        for (const Decision& d : log_) {
            const auto m = ref.engine->resolve(p, d.upper);
            ASSERT_TRUE(m);
            if (d.bye) {
                ASSERT_TRUE(ref.engine->bye(*m).changed());
                continue;
            }
            // Any free table will do, since the table is not among the fields compared at the end.
            ref.prompts.tables.push_back(ref.engine->freeTables().front());
            ASSERT_TRUE(ref.engine->call(*m, CallMode::Hand).changed())
                << d.upper.padded() << "-" << d.lower.padded();
            // Turns the logged number back into a side: if the upper slot holds the logged winner
            // it is A, otherwise B.
            const int a =
                int(ref.bracket.intOr0(p.tableRow(m->match.upperRow()),
                                       m->match.side == Side::Player ? "Lfd_nr" : "G_Nr1"));
            ref.prompts.scores.push_back(
                ScoreResult{d.text, d.winner == a ? Winner::A : Winner::B});
            ASSERT_TRUE(ref.engine->enterResult(*m).changed());
        }
        // Only this partition's rows are compared, and raw, so padding and blank fields have to
        // agree too.
        for (int r = 1; r <= layout_.partitionRows; ++r) {
            const int row = p.tableRow(r);
            for (const char* f : {"Spi", "Lfd_nr", "Gew", "G_Nr1", "Farb1", "Farb2", "Ergebnis"})
                ASSERT_EQ(b_.bracket.raw(row, f), ref.bracket.raw(row, f))
                    << "part row " << r << " field " << f;
        }
    }

    const SystemLayout& layout_;
    store::Table (*build_)(const QString&);
    Discipline disc_;
    std::mt19937 rng_;
    std::string_view key_;
    int empties_;
    int seeded_ = 0;
    bool changedWinner_ = false;
    // In order of play, and free of decisions that were made void later.
    std::vector<Decision> log_;
    Top48Bench b_;
};

// A fixed draw: every start slot seeded and every match won by the same side. The places, as the
// draw layouts give them, name the player of each place from the first on, counted within the
// partition (1 = its first row's number).
struct FixedDraw {
    std::string_view key;
    Winner side;
    // Index 0 is the partition's best place, so {1, 5, 3} puts player 1 first, 5 second and 3
    // third.
    std::vector<int> places;
};

void playFixed(const SystemLayout& layout, store::Table (*build)(const QString&),
               const FixedDraw& f, Discipline disc = {}) {
    SCOPED_TRACE(std::string(f.key) + (f.side == Winner::A ? " upper wins" : " lower wins"));
    Top48Bench b(layout, build(QStringLiteral("KO.dbf")), disc.d0, disc.tisch, disc.feld816);
    b.seedAll(f.key);
    b.playAll(f.side, f.key);
    const PartitionRef p = b.part(f.key);
    const int firstPlace = p.def->placeOffset + 1;
    std::vector<int> got(f.places.size(), 0);
    for (const PlaceEntry& e : b.engine->places(p)) {
        // Place and number are both made relative to the partition, so one list serves partitions
        // with different bases: with numberBase 16, number 19 counts as 3. Places beyond the end
        // of the list are ignored, and one that nobody took stays 0 and fails the comparison.
        const int i = e.place - firstPlace;
        if (i >= 0 && i < int(got.size())) got[i] = e.number - p.def->numberBase;
    }
    EXPECT_EQ(got, f.places);
}

// Upper always wins and lower always wins, the second the mirror of the first.
const std::vector<int> kSixteenUpper{1, 9, 5, 13, 3, 11, 7, 15, 2, 10, 6, 14, 4, 12, 8, 16};
// Each entry is 17 minus the one above: 1 becomes 16, 9 becomes 8, 5 becomes 12.
const std::vector<int> kSixteenLower{16, 8, 12, 4, 14, 6, 10, 2, 15, 7, 11, 3, 13, 5, 9, 1};

void playMany(const SystemLayout& layout, store::Table (*build)(const QString&), unsigned runs,
              int withByesEvery, Discipline disc = {}) {
    std::vector<std::string_view> keys;
    for (const PartitionDef& p : layout.partitions) keys.push_back(p.key);
    // Seeds run from 1 upwards, so each test plays the same draws every time, and the trace names
    // the seed of a failure.
    for (unsigned seed = 1; seed <= runs; ++seed) {
        SCOPED_TRACE(seed);
        // With withByesEvery = 5, seed 5 leaves three slots empty, seed 10 two and seed 15 one. A
        // value of 0 switches byes off and is tested first, so there is no division by zero.
        const int empties = withByesEvery && seed % withByesEvery == 0 ? int(seed % 3) + 1 : 0;
        // The partitions take turns by seed: with two of them, odd seeds play the second and even
        // seeds the first.
        RandomDraw draw(layout, build, seed, keys[seed % keys.size()], empties, disc);
        draw.run();
        // A failed ASSERT only leaves the function it stands in, so the loop has to ask for it;
        // after a failed EXPECT the remaining seeds are still played.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(EngineRandomDraws, Top48PartsPlayToTheEndWithEveryPlayerPlacedOnce) {
    // The R draw's losers go on in the S draw, the S draw's early losers in the F draw.
    playFixed(top48System(), ko_feld_neu,
              {"H/ob", Winner::A, {1,  5,  3,  7,  9,  17, 8,  4,  25, 41, 2,  6,
                                   23, 15, 24, 16, 18, 10, 39, 55, 26, 42, 40, 56}});
    // The mirror of the list above, taken within each range of numbers: 1 to 8 as 9 - n, 9 to 24
    // as 33 - n and 25 to 56 as 81 - n, so 1 becomes 8, 9 becomes 24 and 25 becomes 56.
    playFixed(top48System(), ko_feld_neu,
              {"D/un", Winner::B, {8,  4,  6, 2,  24, 16, 1,  5,  56, 40, 7,  3,
                                   10, 18, 9, 17, 15, 23, 42, 26, 55, 39, 41, 25}});
    // Every fifth seed has empty slots, which makes 40 of the 200 runs.
    playMany(top48System(), ko_feld_neu, 200, 5);
}

TEST(EngineRandomDraws, Top24VariantAPlaysToTheEndWithEveryPlayerPlacedOnce) {
    playFixed(top24aSystem(), buildTop24aTable,
              {"H", Winner::A, {1,  5,  3,  7,  9,  17, 6,  8,  4,  15, 2,  23,
                                25, 33, 18, 10, 24, 16, 31, 39, 26, 32, 34, 40}});
    // Not an exact mirror of the list above: places 7 and 8 go to 6 and 8 there, which would
    // mirror to 3 and 1, but here they are 1 and 3. Places 9 and 11 are exchanged in the same way.
    playFixed(top24aSystem(), buildTop24aTable,
              {"D", Winner::B, {8,  4,  6,  2,  24, 16, 1,  3,  7,  18, 5,  10,
                                40, 32, 15, 23, 9,  17, 34, 26, 39, 33, 31, 25}});
    playMany(top24aSystem(), buildTop24aTable, 100, 5);
}

TEST(EngineRandomDraws, Top24VariantBPlaysToTheEndWithEveryPlayerPlacedOnce) {
    // The places are counted within the partition, so this system can share its lists with the
    // sixteen-player halves below.
    playFixed(top24bSystem(), buildTop24bTable, {"H", Winner::A, kSixteenUpper});
    playFixed(top24bSystem(), buildTop24bTable, {"D", Winner::B, kSixteenLower});
    playMany(top24bSystem(), buildTop24bTable, 100, 5);
}

}  // namespace

namespace {

// The draw runners take a function of the path alone, so discipline and names are fixed here; the
// 7 has to agree with the Discipline passed along in the test.
store::Table sixteen(const QString& path) {
    return *firstDisciplineTable(path, ko16System(), 7, QStringLiteral("Jungen 15"),
                                 QStringLiteral("J15"));
}

// Discipline 3 in the same way, matched by the Discipline of the eight-player test.
store::Table eight(const QString& path) {
    return *firstDisciplineTable(path, ko8System(), 3, QStringLiteral("Damen"),
                                 QStringLiteral("D"));
}

TEST(EngineRandomDraws, SixteenPlayerHalvesPlayToTheEndWithEveryPlayerPlacedOnce) {
    const Discipline d{7, &tables::hptTroTisch(), QStringLiteral("16er")};
    playFixed(ko16System(), sixteen, {"H", Winner::A, kSixteenUpper}, d);
    playFixed(ko16System(), sixteen, {"D", Winner::B, kSixteenLower}, d);
    playMany(ko16System(), sixteen, 100, 5, d);
}

TEST(EngineRandomDraws, EightPlayerHalvesPlayToTheEndWithEveryPlayerPlacedOnce) {
    const Discipline d{3, &tables::hptTroTisch(), QStringLiteral("8er")};
    playFixed(ko8System(), eight, {"H", Winner::A, {1, 5, 3, 7, 2, 6, 4, 8}}, d);
    // Here the mirror is 9 - n: 1 becomes 8, 5 becomes 4 and 3 becomes 6.
    playFixed(ko8System(), eight, {"D", Winner::B, {8, 4, 6, 2, 7, 3, 5, 1}}, d);
    playMany(ko8System(), eight, 100, 5, d);
}

}  // namespace
