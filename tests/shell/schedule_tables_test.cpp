/*
 * Checks the schedule files written by shell::createScheduleTables and the fixed tables that
 * shell::structurPruef puts into a folder. The schedule tests let the files be created in a
 * temporary folder; readBlocks turns their rows into blocks of rounds, and the pairings are
 * compared as numbers or as text such as "1-6 2-5 3-4". Both files must hold complete round robins
 * in the same block layout and differ in the order of the rounds. The later tests change tables on
 * disk, run the creation or the structure check again, and compare what was kept with what was
 * restored.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shell/age_classes.h"
#include "shell/schedule_tables.h"
#include "shell/seeding_tables.h"
#include "shell/structure_check.h"
#include "store/dbf_table.h"
#include "support/temp_folder.h"

using store::Table;

namespace {

using Game = std::pair<int, int>;

struct RoundRow {
    int record = 0;  // from 1
    QString system;
    long long sysRunde = 0;
    long long rundeNeu = 0;
    std::vector<Game> games;        // the pairs in use
    std::vector<Game> unusedPairs;  // the remaining columns, which hold 0
};

// Seats and rounds of one group size. firstRecord counts from 1 like RoundRow::record, while the
// Table calls count rows from 0.
struct Block {
    int seats = 0;
    int firstRecord = 0;
    std::vector<RoundRow> rounds;
};

const char* const kFiles[] = {tables::kG2_20erSys, tables::kExt2_20Sys};

QString pathOf(const TempFolder& tmp, const char* name) {
    return tmp.folder().path(QLatin1String(name));
}

// The rows of a schedule file, grouped into blocks of consecutive rows with one `system`.
std::vector<Block> readBlocks(const Table& t) {
    std::vector<Block> blocks;
    for (int r = 0; r < t.recordCount(); ++r) {
        RoundRow row;
        row.record = r + 1;
        row.system = t.text(r, "system");
        row.sysRunde = t.intOr0(r, "sys_runde");
        row.rundeNeu = t.intOr0(r, "runde_neu");
        const int seats = row.system.trimmed().toInt();
        // A row has ten column pairs whatever its group size, and a group of n seats uses the
        // first n/2. With 8 seats, pairs 1 to 4 go to games and 5 to 10 to unusedPairs, so that a
        // stray number there can be noticed.
        for (int g = 1; g <= 10; ++g) {
            const Game game{static_cast<int>(t.intOr0(r, QStringLiteral("spiel_%1a").arg(g))),
                            static_cast<int>(t.intOr0(r, QStringLiteral("spiel_%1b").arg(g)))};
            (2 * g <= seats ? row.games : row.unusedPairs).push_back(game);
        }
        // Only the block before is compared, so rows of one size that lie apart become two blocks
        // instead of being merged. The layout test relies on this to notice a row in the wrong
        // place.
        if (blocks.empty() || blocks.back().seats != seats) blocks.push_back({seats, r + 1, {}});
        blocks.back().rounds.push_back(std::move(row));
    }
    return blocks;
}

std::vector<Block> createdBlocks(const TempFolder& tmp, const char* file) {
    shell::createScheduleTables(tmp.folder());
    return readBlocks(Table::load(pathOf(tmp, file)));
}

// The reference points into the caller's vector, which must therefore outlive it; do not pass the
// result of createdBlocks directly and keep the reference. A missing size throws, which ends the
// test with a failure that names the size.
const Block& blockOf(const std::vector<Block>& blocks, int seats) {
    for (const Block& b : blocks) {
        if (b.seats == seats) return b;
    }
    throw std::runtime_error("no block for " + std::to_string(seats) + " seats");
}

QString text(const std::vector<Game>& games) {
    QStringList parts;
    for (const auto& [a, b] : games) parts << QStringLiteral("%1-%2").arg(a).arg(b);
    return parts.join(u' ');
}

// Rounds count from 1 here. at() throws for a round the block does not have, so a block that is
// too short fails the test instead of reading past the end.
QString roundText(const Block& block, int round) {
    return text(block.rounds.at(round - 1).games);
}

bool crossesHalves(const Game& g, int seats) {
    return (g.first <= seats / 2) != (g.second <= seats / 2);
}

// Number of rounds played inside the halves in the two-halves schedule.
int inHalfRounds(int seats) {
    // In a half of h seats everyone meets everyone in h-1 rounds if h is even, but in h rounds if
    // it is odd, because one seat sits out each time. Twelve seats (h = 6) give 5 rounds, and ten
    // seats (h = 5) also give 5.
    const int h = seats / 2;
    return h % 2 == 0 ? h - 1 : h;
}

}  // namespace

TEST(ScheduleTables, BothFilesHaveTheirSizes) {
    TempFolder tmp;
    shell::createScheduleTables(tmp.folder());
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        EXPECT_EQ(store::readHeaderSize(pathOf(tmp, file)), 1032);
        const Table t = Table::load(pathOf(tmp, file));
        // The 23 fields are system, sys_runde and runde_neu plus ten pairs of spiel columns. The
        // 100 records are the sum of seats - 1 over the ten group sizes: 36 for sizes 2 to 12 and
        // 64 for sizes 14 to 20.
        EXPECT_EQ(t.fieldCount(), 23);
        EXPECT_EQ(t.recordLength(), 47);
        EXPECT_EQ(t.recordCount(), 100);
    }
}

TEST(ScheduleTables, BlocksLieAtTheirRowsInRoundOrder) {
    struct Expected {
        int seats;
        int first;
        int last;
    };
    // Records count from 1, and a block has one record fewer than seats: 12 seats fill 1 to 11, so
    // 10 seats start at 12. The sizes above 12 follow after the block for 2 seats, so a block's
    // place cannot be found by assuming one falling order.
    const Expected expected[] = {{12, 1, 11},  {10, 12, 20}, {8, 21, 27},  {6, 28, 32},
                                 {4, 33, 35},  {2, 36, 36},  {20, 37, 55}, {18, 56, 72},
                                 {16, 73, 87}, {14, 88, 100}};
    TempFolder tmp;
    for (const char* file : kFiles) {
        SCOPED_TRACE(file);
        const auto blocks = createdBlocks(tmp, file);
        ASSERT_EQ(blocks.size(), std::size(expected));
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const Block& b = blocks[i];
            const Expected& e = expected[i];
            EXPECT_EQ(b.seats, e.seats);
            EXPECT_EQ(b.firstRecord, e.first) << e.seats;
            EXPECT_EQ(b.firstRecord + static_cast<int>(b.rounds.size()) - 1, e.last) << e.seats;
            // The function returns a row counted from 0, ready for the Table calls: for 8 seats it
            // gives 20, the row of record 21.
            EXPECT_EQ(shell::scheduleBlockFirstRow(e.seats), e.first - 1) << e.seats;
            for (std::size_t r = 0; r < b.rounds.size(); ++r) {
                EXPECT_EQ(b.rounds[r].system, QString::number(e.seats).rightJustified(2, u' '));
                EXPECT_EQ(b.rounds[r].sysRunde, static_cast<long long>(r) + 1) << e.seats;
                EXPECT_EQ(b.rounds[r].rundeNeu, b.rounds[r].sysRunde) << e.seats;
            }
        }
    }
    // Odd sizes and sizes outside 2 to 20 have no block and must give -1, which callers have to
    // test before using it as a row.
    for (int seats : {0, 1, 3, 11, 22}) EXPECT_EQ(shell::scheduleBlockFirstRow(seats), -1) << seats;
}

TEST(ScheduleTables, EveryBlockIsACompleteRoundRobin) {
    TempFolder tmp;
    for (const char* file : kFiles) {
        for (const Block& b : createdBlocks(tmp, file)) {
            SCOPED_TRACE(std::string(file) + ", " + std::to_string(b.seats) + " seats");
            EXPECT_EQ(b.rounds.size(), static_cast<std::size_t>(b.seats - 1));
            std::set<Game> met;
            for (const RoundRow& round : b.rounds) {
                std::set<int> playing;
                for (const Game& g : round.games) {
                    // The smaller seat must come first. Without this rule a rematch written as 5-3
                    // after 3-5 would count as a new pair in met.
                    EXPECT_TRUE(1 <= g.first && g.first < g.second && g.second <= b.seats)
                        << "record " << round.record << ": " << g.first << "-" << g.second;
                    EXPECT_TRUE(playing.insert(g.first).second) << "record " << round.record;
                    EXPECT_TRUE(playing.insert(g.second).second) << "record " << round.record;
                    EXPECT_TRUE(met.insert(g).second)
                        << g.first << "-" << g.second << " again in record " << round.record;
                }
                EXPECT_EQ(playing.size(), static_cast<std::size_t>(b.seats));
                for (const Game& g : round.unusedPairs) EXPECT_EQ(g, Game(0, 0)) << round.record;
            }
            // No pair may repeat, so reaching this number proves that every pair occurs. Eight
            // seats have 7 rounds of 4 games, which is 28 = 8 * 7 / 2.
            EXPECT_EQ(met.size(), static_cast<std::size_t>(b.seats * (b.seats - 1) / 2));
        }
    }
}

TEST(ScheduleTables, NormalScheduleOpensEveryBlockWithTheOuterPairs) {
    TempFolder tmp;
    for (const Block& b : createdBlocks(tmp, tables::kG2_20erSys)) {
        std::vector<Game> outer;
        // Seat i meets the seat equally far from the other end, so the two numbers add up to seats
        // + 1: for 6 seats 1-6, 2-5 and 3-4.
        for (int i = 1; i <= b.seats / 2; ++i) outer.emplace_back(i, b.seats + 1 - i);
        EXPECT_EQ(roundText(b, 1), text(outer)) << b.seats;
    }
}

TEST(ScheduleTables, NormalScheduleOfSmallGroups) {
    TempFolder tmp;
    const auto blocks = createdBlocks(tmp, tables::kG2_20erSys);
    // Seat 1 meets its opponents from the highest number down to 2. The comparison as text also
    // fixes the order of the games within a round, which the round-robin test leaves open.
    const struct {
        int seats;
        QStringList rounds;
    } cases[] = {
        {6, {"1-6 2-5 3-4", "1-5 2-4 3-6", "1-4 2-3 5-6", "1-3 2-6 4-5", "1-2 3-5 4-6"}},
        {4, {"1-4 2-3", "1-3 2-4", "1-2 3-4"}},
        {2, {"1-2"}},
    };
    for (const auto& c : cases) {
        QStringList rounds;
        for (const RoundRow& r : blockOf(blocks, c.seats).rounds) rounds << text(r.games);
        EXPECT_EQ(rounds, c.rounds) << c.seats;
    }
}

TEST(ScheduleTables, TwoHalvesPlayInsideTheirHalfBeforeTheyCross) {
    TempFolder tmp;
    for (const Block& b : createdBlocks(tmp, tables::kExt2_20Sys)) {
        SCOPED_TRACE(std::to_string(b.seats) + " seats");
        const int h = b.seats / 2;
        for (int r = 1; r < b.seats; ++r) {
            std::vector<Game> crossing;
            for (const Game& g : b.rounds[r - 1].games) {
                if (crossesHalves(g, b.seats)) crossing.push_back(g);
            }
            // Ten seats show how the counts add up: rounds 1 to 5 hold one crossing game each,
            // rounds 6 to 9 hold five each, together 25 = 5 * 5, every seat of one half against
            // every seat of the other.
            if (r > inHalfRounds(b.seats)) {
                EXPECT_EQ(crossing.size(), static_cast<std::size_t>(h)) << "round " << r;
            } else if (h % 2 == 0) {
                EXPECT_TRUE(crossing.empty())
                    << "round " << r << ": " << text(crossing).toStdString();
            } else {
                // With an odd half one seat of each half is left over; they meet, seat i and i+h.
                ASSERT_EQ(crossing.size(), 1u) << "round " << r;
                EXPECT_EQ(crossing[0].second - crossing[0].first, h) << "round " << r;
            }
        }
    }
}

TEST(ScheduleTables, TwoHalvesExamples) {
    TempFolder tmp;
    const auto blocks = createdBlocks(tmp, tables::kExt2_20Sys);

    // One crossing game comes from each of the five in-half rounds, listed in playing order. The
    // text thus also fixes which seat is left over in which round.
    std::vector<Game> tenSeatCrossing;
    for (int r = 1; r <= 5; ++r) {
        for (const Game& g : blockOf(blocks, 10).rounds[r - 1].games) {
            if (crossesHalves(g, 10)) tenSeatCrossing.push_back(g);
        }
    }
    EXPECT_EQ(text(tenSeatCrossing), QStringLiteral("2-7 5-10 4-9 1-6 3-8"));

    const Block& twelve = blockOf(blocks, 12);
    EXPECT_EQ(roundText(twelve, 6), QStringLiteral("1-12 2-7 3-8 4-9 5-10 6-11"));
    EXPECT_EQ(roundText(twelve, 11), QStringLiteral("1-7 2-8 3-9 4-10 5-11 6-12"));

    // Sixteen seats: three rounds inside quarters, then four across the quarters of each half.
    const Block& sixteen = blockOf(blocks, 16);
    // Seats 1-4 give 0, 5-8 give 1, 9-12 give 2 and 13-16 give 3. Subtracting 1 first keeps seat 4
    // in the first quarter.
    auto quarter = [](int seat) { return (seat - 1) / 4; };
    for (int r = 1; r <= 7; ++r) {
        for (const Game& g : sixteen.rounds[r - 1].games) {
            EXPECT_FALSE(crossesHalves(g, 16)) << r;
            EXPECT_EQ(quarter(g.first) == quarter(g.second), r <= 3) << "round " << r;
        }
    }
}

TEST(ScheduleTables, CrossRoundsOfTheTwoHalvesFollowTheRotation) {
    TempFolder tmp;
    const auto blocks = createdBlocks(tmp, tables::kExt2_20Sys);
    // Cross round k: seat i of the first half meets seat h+1+((i-1-k) mod h).
    auto rotation = [](int seats, int k) {
        const int h = seats / 2;
        std::vector<Game> games;
        // The remainder in C++ takes the sign of the dividend, so h is added and the remainder
        // taken again. With ten seats, i = 1 and k = 1, -1 % 5 is -1, then 4, and seat 1 meets
        // seat 6 + 4 = 10.
        for (int i = 1; i <= h; ++i) games.emplace_back(i, h + 1 + ((i - 1 - k) % h + h) % h);
        return text(games);
    };
    for (int seats : {4, 10, 12, 14, 16, 18, 20}) {
        const Block& b = blockOf(blocks, seats);
        // For an odd half k stops at h - 1: ten seats have cross rounds 6 to 9 with k = 1 to 4.
        // The pairs for k = h, seat i against i + h, were already used up as the left-over games.
        // An even half runs up to k = h.
        for (int r = inHalfRounds(seats) + 1, k = 1; r < seats; ++r, ++k)
            EXPECT_EQ(roundText(b, r), rotation(seats, k)) << seats << " seats, round " << r;
    }
    // Six seats take the two cross rounds the other way round.
    EXPECT_EQ(roundText(blockOf(blocks, 6), 4), rotation(6, 2));
    // With h = 3, k = 2 gives 1-5 2-6 3-4 and k = 1 gives 1-6 2-4 3-5.
    EXPECT_EQ(roundText(blockOf(blocks, 6), 5), rotation(6, 1));
}

TEST(ScheduleTables, AnExistingFileKeepsTheOperatorsRoundOrder) {
    TempFolder tmp;
    shell::createScheduleTables(tmp.folder());
    // The operator plays the six-seat rounds backwards, in a file whose name is spelt in lower
    // case.
    for (const char* file : kFiles) {
        Table t = Table::load(pathOf(tmp, file));
        const int first = shell::scheduleBlockFirstRow(6);
        for (int k = 0; k < 5; ++k) t.setInteger(first + k, "runde_neu", 5 - k);
        // The old name must go before the save. Where file names ignore case, removing it
        // afterwards would delete the new file; where they do not, leaving it would put two files
        // of one table into the folder.
        tmp.folder().remove(QLatin1String(file));
        t.setPath(tmp.file(QString::fromLatin1(file).toLower()));
        t.save();
    }
    // The bytes are taken after the change and before the second creation, so even a rewrite with
    // equal rows but another header would show.
    const QByteArray normal = readFile(pathOf(tmp, tables::kG2_20erSys));
    const QByteArray halves = readFile(pathOf(tmp, tables::kExt2_20Sys));
    shell::createScheduleTables(tmp.folder());
    EXPECT_EQ(readFile(pathOf(tmp, tables::kG2_20erSys)), normal);
    EXPECT_EQ(readFile(pathOf(tmp, tables::kExt2_20Sys)), halves);
    // A new file created beside a lower-case one would raise this count above 2.
    EXPECT_EQ(tmp.folder().match(QStringLiteral("*.sys")).size(), 2);
}

// The fixed tables as the start-up's structure check leaves them.
TEST(FixedTablesInTheStructureCheck, AnEmptyFolderGetsEveryFixedTable) {
    TempFolder tmp;
    shell::structurPruef(tmp.folder(), QStringLiteral("START"));
    const struct {
        const char* file;
        int header;
        int rows;
    } cases[] = {
        {tables::kAkXcode, 456, 125},     {tables::kG2_08er, 776, 8},
        {tables::kG8_16er, 776, 16},      {tables::kG16_32er, 1320, 32},
        {tables::kG2_20erSys, 1032, 100}, {tables::kExt2_20Sys, 1032, 100},
    };
    for (const auto& c : cases) {
        // ASSERT stops the test at a missing file, before its header and rows are read.
        ASSERT_TRUE(tmp.folder().exists(QLatin1String(c.file))) << c.file;
        EXPECT_EQ(store::readHeaderSize(pathOf(tmp, c.file)), c.header) << c.file;
        EXPECT_EQ(Table::load(pathOf(tmp, c.file)).recordCount(), c.rows) << c.file;
    }
}

// Two kinds of change meet the same check: the altered round order must stay, while the age class
// table must return to its fixed contents. The results are read after both the START and the
// RESTORE run, so they hold for the two together.
TEST(FixedTablesInTheStructureCheck, RoundOrderSurvivesAndTheAgeClassesComeBack) {
    TempFolder tmp;
    shell::structurPruef(tmp.folder(), QStringLiteral("START"));
    const int first = shell::scheduleBlockFirstRow(8);
    {
        Table schedule = Table::load(pathOf(tmp, tables::kG2_20erSys));
        // For k = 0 to 6 this writes 4 5 6 7 1 2 3, so each round number still occurs once in the
        // block.
        for (int k = 0; k < 7; ++k) schedule.setInteger(first + k, "runde_neu", (k + 3) % 7 + 1);
        schedule.save();
        Table ak = Table::load(pathOf(tmp, tables::kAkXcode));
        ak.setText(3, "ak", QStringLiteral("geändert"));
        // Row 3 is changed before the first row is packed away, because packing moves the later
        // rows up by one. Both the lost row and the altered text have to be repaired.
        ak.setDeleted(0, true);
        ak.pack();
        ak.save();
    }
    shell::structurPruef(tmp.folder(), QStringLiteral("START"));
    shell::structurPruef(tmp.folder(), QStringLiteral("RESTORE"));

    const Table schedule = Table::load(pathOf(tmp, tables::kG2_20erSys));
    for (int r = 0; r < schedule.recordCount(); ++r) {
        // The seven rows of the eight-seat block must hold the shifted numbers, with r - first in
        // the role of k above; any other row must still have runde_neu equal to sys_runde.
        const bool changed = r >= first && r < first + 7;
        const long long expected =
            changed ? (r - first + 3) % 7 + 1 : schedule.intOr0(r, "sys_runde");
        EXPECT_EQ(schedule.intOr0(r, "runde_neu"), expected) << "record " << r + 1;
    }
    const Table ak = Table::load(pathOf(tmp, tables::kAkXcode));
    EXPECT_EQ(ak.recordCount(), 125);
    EXPECT_EQ(ak.trimmed(0, "ak"), QStringLiteral("Jugend"));
    EXPECT_EQ(ak.trimmed(3, "ak"), QStringLiteral("Jung. 19b"));
}
