/*
 * Builds two round-robin schedule tables for even numbers of seats from 2 to 20, one row per
 * round. One schedule comes from the circle rule and listed rounds, the other from listed rounds
 * and the cross-round rule. Both files hold their blocks in the order of kBlockOrder, and
 * scheduleBlockFirstRow derives row positions from that same order, so changing it would no longer
 * match files already written. Wrong round or game counts throw before anything is saved.
 */
#include "shell/schedule_tables.h"

#include <QStringList>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "store/dbf_table.h"

namespace tables {

// Built on the first call and shared from then on. The columns are spiel_1a, spiel_1b up to
// spiel_10a, spiel_10b, then the block's seat count and two round numbers.
const store::Layout& scheduleTable() {
    static const store::Layout l = [] {
        using store::FieldType;
        store::Layout out;
        for (int g = 1; g <= 10; ++g) {
            out.push_back(store::field(QStringLiteral("spiel_%1a").arg(g), FieldType::Numeric, 2));
            out.push_back(store::field(QStringLiteral("spiel_%1b").arg(g), FieldType::Numeric, 2));
        }
        out.push_back(store::field(QStringLiteral("system"), FieldType::Character, 2));
        out.push_back(store::field(QStringLiteral("sys_runde"), FieldType::Numeric, 2));
        out.push_back(store::field(QStringLiteral("runde_neu"), FieldType::Numeric, 2));
        return out;
    }();
    return l;
}

}  // namespace tables

namespace shell {
namespace {

using Game = std::pair<int, int>;  // seats of player A and player B, A the lower
using Round = std::vector<Game>;
using Block = std::vector<Round>;  // the rounds of one number of seats, in order

// Twenty seats give ten games a round; the number must agree with the column loop in
// scheduleTable.
constexpr int kGameColumns = 10;

// The blocks in the order they lie in both files.
constexpr int kBlockOrder[] = {12, 10, 8, 6, 4, 2, 20, 18, 16, 14};

// Rounds of the normal schedule for 14 to 20 seats, one line per round; the smaller groups
// follow the circle rule. Games are listed in the order they are played within the round.
// clang-format off
constexpr const char* kNormal14[] = {
    "1-14 2-13 3-12 4-11 5-10 6-9 7-8",
    "1-13 2-12 3-11 4-10 5-9 6-8 7-14",
    "1-12 2-11 3-10 4-9 5-8 6-7 13-14",
    "1-11 2-10 3-9 4-8 5-7 6-13 12-14",
    "1-10 2-9 3-8 4-7 5-6 12-13 11-14",
    "1-9 2-8 3-7 4-6 5-12 11-13 10-14",
    "1-8 2-7 3-6 4-5 11-12 10-13 9-14",
    "1-7 2-6 3-5 8-11 10-12 9-13 4-14",
    "1-6 2-5 3-4 10-11 9-12 7-13 8-14",
    "1-5 2-4 7-10 9-11 6-12 8-13 3-14",
    "1-4 2-3 9-10 7-11 8-12 5-13 6-14",
    "1-3 8-9 6-10 5-11 7-12 4-13 2-14",
    "1-2 7-9 8-10 6-11 4-12 3-13 5-14",
};

// These rounds cannot be replaced by circleRound. In round 10 the rule would pair 8-15 9-14 10-13
// 11-12, while the list has 8-12 11-13 10-14 9-15.
constexpr const char* kNormal16[] = {
    "1-16 2-15 3-14 4-13 5-12 6-11 7-10 8-9",
    "1-15 2-14 3-13 4-12 5-11 6-10 7-9 8-16",
    "1-14 2-13 3-12 4-11 5-10 6-9 7-8 15-16",
    "1-13 2-12 3-11 4-10 5-9 6-8 7-15 14-16",
    "1-12 2-11 3-10 4-9 5-8 6-7 14-15 13-16",
    "1-11 2-10 3-9 4-8 5-7 6-14 13-15 12-16",
    "1-10 2-9 3-8 4-7 5-6 13-14 12-15 11-16",
    "1-9 2-8 3-7 4-6 5-13 12-14 11-15 10-16",
    "1-8 2-7 3-6 4-5 12-13 11-14 10-15 9-16",
    "1-7 2-6 3-5 8-12 11-13 10-14 9-15 4-16",
    "1-6 2-5 3-4 11-12 10-13 9-14 8-15 7-16",
    "1-5 2-4 7-11 10-12 9-13 8-14 6-15 3-16",
    "1-4 2-3 10-11 9-12 8-13 7-14 5-15 6-16",
    "1-3 9-10 8-11 7-12 6-13 5-14 4-15 2-16",
    "1-2 8-10 9-11 6-12 7-13 4-14 3-15 5-16",
};

// In every normal block, round r opens with seat 1 against seat n + 1 - r: here 1-18 first and 1-2
// last.
constexpr const char* kNormal18[] = {
    "1-18 2-17 3-16 4-15 5-14 6-13 7-12 8-11 9-10",
    "1-17 2-16 3-15 4-14 5-13 6-12 7-11 8-10 9-18",
    "1-16 2-15 3-14 4-13 5-12 6-11 7-10 8-9 17-18",
    "1-15 2-14 3-13 4-12 5-11 6-10 7-9 8-17 16-18",
    "1-14 2-13 3-12 4-11 5-10 6-9 7-8 15-18 16-17",
    "1-13 2-12 3-11 4-10 5-9 6-8 7-16 14-18 15-17",
    "1-12 2-11 3-10 4-9 5-8 6-7 13-18 14-17 15-16",
    "1-11 2-10 3-9 4-8 5-7 6-15 12-18 13-17 14-16",
    "1-10 2-9 3-8 4-7 5-6 11-18 12-17 13-16 14-15",
    "1-9 2-8 3-7 4-6 5-18 10-14 11-17 12-16 13-15",
    "1-8 2-7 3-6 4-5 9-17 10-18 11-16 12-15 13-14",
    "1-7 2-6 3-5 4-17 8-18 9-13 10-16 11-15 12-14",
    "1-6 2-5 3-4 7-18 8-15 9-16 10-17 11-14 12-13",
    "1-5 2-4 3-18 6-17 7-14 8-16 9-15 10-13 11-12",
    "1-4 2-3 5-16 6-18 7-17 8-14 9-12 10-15 11-13",
    "1-3 2-18 4-16 5-17 6-14 7-15 8-13 9-11 10-12",
    "1-2 3-17 4-18 5-15 6-16 7-13 8-12 9-14 10-11",
};

// The largest block: 19 rounds of ten games, which fill every game column.
constexpr const char* kNormal20[] = {
    "1-20 2-19 3-18 4-17 5-16 6-15 7-14 8-13 9-12 10-11",
    "1-19 2-18 3-17 4-16 5-15 6-14 7-13 8-12 9-11 10-20",
    "1-18 2-17 3-16 4-15 5-14 6-13 7-12 8-11 9-10 19-20",
    "1-17 2-16 3-15 4-14 5-13 6-12 7-11 8-10 9-19 18-20",
    "1-16 2-15 3-14 4-13 5-12 6-11 7-10 8-9 17-20 18-19",
    "1-15 2-14 3-13 4-12 5-11 6-10 7-9 8-18 16-20 17-19",
    "1-14 2-13 3-12 4-11 5-10 6-9 7-8 15-20 16-19 17-18",
    "1-13 2-12 3-11 4-10 5-9 6-8 7-17 14-20 15-19 16-18",
    "1-12 2-11 3-10 4-9 5-8 6-7 13-20 14-19 15-18 16-17",
    "1-11 2-10 3-9 4-8 5-7 6-16 12-20 13-19 14-18 15-17",
    "1-10 2-9 3-8 4-7 5-6 11-20 12-19 13-18 14-17 15-16",
    "1-9 2-8 3-7 4-6 5-20 10-15 11-19 12-18 13-17 14-16",
    "1-8 2-7 3-6 4-5 9-20 10-19 11-18 12-17 13-16 14-15",
    "1-7 2-6 3-5 4-19 8-20 9-14 10-18 11-17 12-16 13-15",
    "1-6 2-5 3-4 7-20 8-19 9-18 10-17 11-16 12-15 13-14",
    "1-5 2-4 3-20 6-19 7-18 8-17 9-16 10-14 11-15 12-13",
    "1-4 2-3 5-18 6-20 7-19 8-15 9-17 10-16 11-13 12-14",
    "1-3 2-20 4-18 5-19 6-17 7-15 8-16 9-13 10-12 11-14",
    "1-2 3-19 4-20 5-17 6-18 7-16 8-14 9-15 10-13 11-12",
};
// clang-format on

// Rounds of the two-halves schedule that the cross-round rule does not give: the blocks for 2
// to 8 seats in full, and the rounds inside the halves for the larger blocks.
// clang-format off
constexpr const char* kHalves2[] = {
    "1-2",
};

// Round 1 stays inside the halves 1-2 and 3-4; the other two rounds cross over.
constexpr const char* kHalves4[] = {
    "1-2 3-4",
    "1-4 2-3",
    "1-3 2-4",
};

// With three seats in each half, one seat per half is left over in each of the first three rounds,
// and these two meet: 2-5, 3-6 and 1-4.
constexpr const char* kHalves6[] = {
    "1-3 2-5 4-6",
    "1-2 3-6 4-5",
    "2-3 1-4 5-6",
    "1-5 2-6 3-4",
    "1-6 2-4 3-5",
};

// Listed whole because its cross rounds differ from the rule: the list has 1-8 2-7 3-5 4-6 where
// crossRound gives 1-8 2-5 3-6 4-7 for k = 1.
constexpr const char* kHalves8[] = {
    "1-4 2-3 5-8 6-7",
    "1-3 2-4 5-7 6-8",
    "1-2 3-4 5-6 7-8",
    "1-8 2-7 3-5 4-6",
    "1-7 2-8 3-6 4-5",
    "1-6 2-5 3-8 4-7",
    "1-5 2-6 3-7 4-8",
};

// Each round holds one game across the halves, between seats i and i + 5: 2-7, 5-10, 4-9, 1-6,
// 3-8. They use up the pairing that crossRound would give for k = 0.
constexpr const char* kHalves10[] = {
    "1-5 3-4 2-7 6-10 8-9",
    "1-4 2-3 5-10 6-9 7-8",
    "1-3 2-5 4-9 6-8 7-10",
    "2-4 3-5 1-6 7-9 8-10",
    "1-2 4-5 3-8 6-7 9-10",
};

// Halves of six have no seat left over, so no game here crosses the halves.
constexpr const char* kHalves12[] = {
    "1-6 2-5 3-4 7-12 8-11 9-10",
    "1-5 2-4 3-6 7-11 8-10 9-12",
    "1-4 2-3 5-6 7-10 8-9 11-12",
    "1-3 2-6 4-5 7-9 8-12 10-11",
    "1-2 3-5 4-6 7-8 9-11 10-12",
};

constexpr const char* kHalves14[] = {
    "1-7 2-6 3-5 4-11 8-14 9-13 10-12",
    "1-6 2-5 3-4 7-14 8-13 9-12 10-11",
    "1-5 2-4 3-10 6-7 8-12 9-11 13-14",
    "1-4 2-3 5-7 6-13 8-11 9-10 12-14",
    "1-3 2-9 4-7 5-6 8-10 11-14 12-13",
    "1-2 3-7 4-6 5-12 8-9 10-14 11-13",
    "1-8 2-7 3-6 4-5 9-14 10-13 11-12",
};

constexpr const char* kHalves16[] = {
    "1-4 2-3 5-8 6-7 9-12 10-11 13-16 14-15",
    "1-3 2-4 5-7 6-8 9-11 10-12 13-15 14-16",
    "1-2 3-4 5-6 7-8 9-10 11-12 13-14 15-16",
    "1-6 2-5 3-8 4-7 9-14 10-13 11-16 12-15",
    "1-7 2-8 3-6 4-5 9-15 10-16 11-14 12-13",
    "1-8 2-7 3-5 4-6 9-16 10-15 11-13 12-14",
    "1-5 2-6 3-7 4-8 9-13 10-14 11-15 12-16",
};

constexpr const char* kHalves18[] = {
    "1-9 2-8 3-7 4-6 5-14 10-18 11-17 12-16 13-15",
    "1-8 2-7 3-6 4-5 9-18 10-17 11-16 12-15 13-14",
    "1-7 2-6 3-5 8-9 4-13 10-16 11-15 12-14 17-18",
    "1-6 2-5 3-4 7-9 8-17 10-15 11-14 12-13 16-18",
    "1-5 2-4 6-9 7-8 3-12 10-14 11-13 15-18 16-17",
    "1-4 2-3 5-9 6-8 7-16 10-13 11-12 14-18 15-17",
    "1-3 4-9 5-8 6-7 2-11 10-12 13-18 14-17 15-16",
    "1-2 3-9 4-8 5-7 6-15 10-11 12-18 13-17 14-16",
    "1-10 2-9 3-8 4-7 5-6 11-18 12-17 13-16 14-15",
};

// Nine rounds inside the halves; halvesBlock adds ten cross rounds to reach 19.
constexpr const char* kHalves20[] = {
    "1-5 2-7 3-4 6-10 8-9 11-15 13-14 12-17 16-20 18-19",
    "1-4 2-3 5-10 6-9 7-8 11-14 12-13 15-20 16-19 17-18",
    "1-3 2-5 4-9 6-8 7-10 11-13 12-15 14-19 16-18 17-20",
    "1-6 2-4 3-5 7-9 8-10 11-16 12-14 13-15 17-19 18-20",
    "1-2 3-8 4-5 6-7 9-10 11-12 13-18 14-15 16-17 19-20",
    "1-10 2-6 3-7 4-8 5-9 11-20 12-16 13-17 14-18 15-19",
    "1-9 2-10 3-6 4-7 5-8 11-19 12-20 13-16 14-17 15-18",
    "1-8 2-9 3-10 4-6 5-7 11-18 12-19 13-20 14-16 15-17",
    "1-7 2-8 3-9 4-10 5-6 11-17 12-18 13-19 14-20 15-16",
};
// clang-format on

struct Listed {
    int seats;
    std::span<const char* const> rounds;
};

const Listed kListedNormal[] = {{14, kNormal14}, {16, kNormal16}, {18, kNormal18}, {20, kNormal20}};

const Listed kListedHalves[] = {{2, kHalves2},   {4, kHalves4},   {6, kHalves6},   {8, kHalves8},
                                {10, kHalves10}, {12, kHalves12}, {14, kHalves14}, {16, kHalves16},
                                {18, kHalves18}, {20, kHalves20}};

// An unlisted number of seats gives an empty span, which the round counts checked later turn into
// an error.
std::span<const char* const> listedRounds(std::span<const Listed> listed, int seats) {
    for (const Listed& l : listed) {
        if (l.seats == seats) return l.rounds;
    }
    return {};
}

// The data is compiled in, so a mistake in it is raised as a logic_error and not as a store error.
[[noreturn]] void badData(const std::string& what) {
    throw std::logic_error("schedule table: " + what);
}

// "1-14 2-13 ..." in playing order.
Round parseRound(const char* text) {
    Round games;
    const QStringList tokens = QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        const QStringList seats = token.split(u'-');
        bool okA = false;
        bool okB = false;
        const int a = seats.value(0).toInt(&okA);
        const int b = seats.value(1).toInt(&okB);
        // Also enforces the lower seat first: "14-1", "3-3" and a lone "3" are all refused.
        // value() gives an empty string for an absent part, so its toInt fails instead of reading
        // out of range.
        if (seats.size() != 2 || !okA || !okB || a >= b)
            badData(std::string("bad game in ") + text);
        games.emplace_back(a, b);
    }
    return games;
}

Block parseRounds(std::span<const char* const> lines) {
    Block block;
    for (const char* line : lines) block.push_back(parseRound(line));
    return block;
}

// Circle rule: seats 1 to n-1 stand on a circle and seat n in the middle. In round r the seats
// whose numbers add up to n+2-r (modulo n-1) play each other, and the one seat that would meet
// itself plays seat n. Games come in order of their lower seat.
Round circleRound(int seats, int round) {
    // For 6 seats the circle has m = 5. Round 1 has target 7 % 5 = 2 and gives 1-6 2-5 3-4; round
    // 2 has target 1 and gives 1-5 2-4 3-6.
    const int m = seats - 1;
    const int target = (seats + 2 - round) % m;
    Round games;
    for (int i = 1; i <= m; ++i) {
        // An even number of seats makes m odd, so exactly one seat per round meets this test.
        if ((2 * i) % m == target) games.emplace_back(i, seats);
        for (int j = i + 1; j <= m; ++j) {
            if ((i + j) % m == target) games.emplace_back(i, j);
        }
    }
    return games;
}

// Cross round k of the two-halves schedule: seat i of the first half plays seat
// h + 1 + ((i - 1 - k) mod h) of the second half.
Round crossRound(int seats, int k) {
    const int h = seats / 2;
    Round games;
    // C++ keeps the sign in %, so h is added before the second modulo. For 10 seats and k = 1,
    // seat 1 has -1 % 5 = -1, which becomes 4 and gives 1-10; the others follow as 2-6 3-7 4-8
    // 5-9.
    for (int i = 1; i <= h; ++i) games.emplace_back(i, h + 1 + (((i - 1 - k) % h) + h) % h);
    return games;
}

// Up to 12 seats the rule gives every round; above that the rounds come from the lists.
Block normalBlock(int seats) {
    if (seats > 12) return parseRounds(listedRounds(kListedNormal, seats));
    Block block;
    for (int r = 1; r < seats; ++r) block.push_back(circleRound(seats, r));
    return block;
}

Block halvesBlock(int seats) {
    Block block = parseRounds(listedRounds(kListedHalves, seats));
    // The small blocks are listed whole; the larger ones list only the rounds inside the halves
    // and take the cross rounds from the rule.
    const int h = seats / 2;
    // An even half plays itself out in h - 1 rounds, an odd one needs h because a seat is left
    // over each time: 5 rounds for 12 seats, 5 for 10, 7 for 14.
    const std::size_t inHalf = static_cast<std::size_t>(h % 2 == 0 ? h - 1 : h);
    const auto rounds = static_cast<std::size_t>(seats - 1);
    if (block.size() != rounds && block.size() != inHalf)
        badData("wrong number of listed rounds for " + std::to_string(seats) + " seats");
    // k starts at 1 because odd halves have already played the k = 0 pairs. 10 seats add k = 1 to
    // 4; 12 seats add k = 1 to 6, where k = 6 wraps round to 1-7 2-8 and so on.
    for (int k = 1; block.size() < rounds; ++k) block.push_back(crossRound(seats, k));
    return block;
}

// Expects a full block: seats - 1 rounds of seats / 2 games each. The checks cover the counts, not
// whether every pair meets once.
void appendBlock(store::Table& t, int seats, const Block& block) {
    if (block.size() != static_cast<std::size_t>(seats - 1))
        badData("wrong number of rounds for " + std::to_string(seats) + " seats");
    // Numbers below ten get a leading blank, so 8 is stored as " 8".
    const QString system = QString::number(seats).rightJustified(2, u' ');
    for (std::size_t r = 0; r < block.size(); ++r) {
        const Round& games = block[r];
        if (games.size() != static_cast<std::size_t>(seats / 2))
            badData("wrong number of games for " + std::to_string(seats) + " seats");
        const int row = t.appendBlank();
        for (int g = 0; g < kGameColumns; ++g) {
            // Columns beyond the block's games are set to 0: with 12 seats, spiel_7a to spiel_10b.
            const bool used = g < static_cast<int>(games.size());
            const auto at = static_cast<std::size_t>(g);
            t.setInteger(row, QStringLiteral("spiel_%1a").arg(g + 1), used ? games[at].first : 0);
            t.setInteger(row, QStringLiteral("spiel_%1b").arg(g + 1), used ? games[at].second : 0);
        }
        t.setText(row, "system", system);
        // Both round columns start out with the same number, counted from 1 within the block.
        t.setInteger(row, "sys_runde", static_cast<long long>(r) + 1);
        t.setInteger(row, "runde_neu", static_cast<long long>(r) + 1);
    }
}

void createWhenMissing(const store::WorkFolder& folder, const char* name, Block (*blockOf)(int)) {
    const QString fileName = QLatin1String(name);
    // An existing file is left as it is, whatever it holds.
    if (folder.exists(fileName)) return;
    store::Table t(folder.tablePath(fileName), tables::scheduleTable());
    for (int seats : kBlockOrder) appendBlock(t, seats, blockOf(seats));
    // Saved once, after all ten blocks, so an error in the data leaves no half-filled file behind.
    t.save();
}

}  // namespace

void createScheduleTables(const store::WorkFolder& folder) {
    createWhenMissing(folder, tables::kG2_20erSys, normalBlock);
    createWhenMissing(folder, tables::kExt2_20Sys, halvesBlock);
}

// Gives the zero-based row of a block's first round by adding up the seats - 1 rounds of the
// blocks before it: 0 for 12, 11 for 10, and 11 + 9 + 7 + 5 + 3 + 1 = 36 for 20. A number without
// a block, such as 7 or 22, gives -1.
int scheduleBlockFirstRow(int seats) {
    int row = 0;
    for (int s : kBlockOrder) {
        if (s == seats) return row;
        row += s - 1;
    }
    return -1;
}

}  // namespace shell
