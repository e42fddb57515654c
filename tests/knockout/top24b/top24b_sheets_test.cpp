#include <gtest/gtest.h>

#include <map>

#include "knockout/output/umpire_sheets.h"
#include "knockout/top24b/top24b_output_profile.h"
#include "top24b_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using knockout::output::UmpireSheet;

namespace {

std::vector<UmpireSheet> batch(const Top24bBench& b, std::string_view sex = "H") {
    return output::batchSheets(b.bracket, b.part(sex), &b.players,
                               top24b::top24bSheetSystem(b.part(sex)));
}

std::optional<output::SingleSheet> single(const Top24bBench& b, const char* s,
                                          std::string_view sex = "H") {
    return output::singleSheet(b.bracket, b.part(sex), slot(s), &b.players,
                               top24b::top24bSheetSystem(b.part(sex)));
}

std::vector<int> recnos(const std::vector<UmpireSheet>& sheets) {
    std::vector<int> out;
    for (const UmpireSheet& u : sheets) out.push_back(u.sRecno);
    return out;
}

}  // namespace

// Every match of the sex by its match row: the round it is printed with and the group text's
// suffix on batch sheets ("" for the default).
TEST(Top24bSheets, RoundAndGroupTextOfEveryMatch) {
    const std::map<int, std::pair<int, const char*>> expected{
        {1, {1, ""}},           {3, {1, ""}},
        {5, {1, ""}},           {7, {1, ""}},
        {9, {1, ""}},           {11, {1, ""}},
        {13, {1, ""}},          {15, {1, ""}},
        {33, {3, ""}},          {35, {3, ""}},
        {37, {3, ""}},          {39, {3, ""}},
        {41, {4, "Platz 3+4"}}, {43, {4, "Platz 11+12"}},
        {45, {4, "Platz 7+8"}}, {47, {4, "Platz 15+16"}},
        {2, {2, ""}},           {6, {2, ""}},
        {10, {2, ""}},          {14, {2, ""}},
        {18, {2, ""}},          {22, {2, ""}},
        {26, {2, ""}},          {30, {2, ""}},
        {34, {4, "Platz 5+6"}}, {38, {4, "Platz 13+14"}},
        {4, {3, ""}},           {12, {3, ""}},
        {20, {3, ""}},          {28, {3, ""}},
        {8, {4, "Finale"}},     {24, {4, "Platz 9+10"}},
    };
    Top24bBench b;
    for (const char* sex : {"H", "D"}) {
        const engine::PartitionRef part = b.part(sex);
        const QString prefix = QStringLiteral("TOP24") + (sex[0] == 'D' ? "w  " : "m  ");
        int seen = 0;
        for (const engine::MatchRef& m : b.engine->matches(part)) {
            const int row = m.match.matchRow();
            const output::SheetPair pair{m.match, part.tableRow(m.match.upperRow()),
                                         part.tableRow(m.match.lowerRow()), part.tableRow(row)};
            ASSERT_TRUE(expected.count(row)) << "match row " << row;
            const auto& [round, suffix] = expected.at(row);
            EXPECT_EQ(top24b::top24bRoundText(pair), QStringLiteral("Runde %1").arg(round))
                << "match row " << row;
            const QString batchSuffix = *suffix ? QString::fromUtf8(suffix) : "Plätze 1-16";
            const QString singleSuffix = *suffix ? QString::fromUtf8(suffix) : "Platz  1-16";
            EXPECT_EQ(top24b::top24bGroupText(part, pair, true), prefix + batchSuffix);
            EXPECT_EQ(top24b::top24bGroupText(part, pair, false), prefix + singleSuffix);
            ++seen;
        }
        EXPECT_EQ(seen, 32);
    }
}

// The batch of the women: the first round in row order with the women's records, no code;
// after it the quarter-finals of the main draw before the consolation's first matches.
TEST(Top24bSheets, BatchOrderAndRecords) {
    Top24bBench b;
    b.seedAll("D");
    b.seedAll("H");
    std::vector<UmpireSheet> sheets = batch(b, "D");
    EXPECT_EQ(recnos(sheets), (std::vector<int>{49, 51, 53, 55, 57, 59, 61, 63}));
    UmpireSheet first;
    first.runde = QStringLiteral("Runde 1");
    first.nameA = QStringLiteral("Spieler 49");
    first.nameB = QStringLiteral("Spieler 50");
    first.clubA = QStringLiteral("TTC 49");
    first.clubB = QStringLiteral("TTC 50");
    first.nrA = 49;
    first.nrB = 50;
    first.gruppe = QStringLiteral("TOP24w  Plätze 1-16");
    first.sRecno = 49;
    EXPECT_EQ(sheets[0], first);

    for (const char* s : {"R1", "R5", "R9", "R13", "R17", "R21", "R25", "R29"})
        b.play(s, 1, Winner::A, "D");
    sheets = batch(b, "D");
    EXPECT_EQ(recnos(sheets), (std::vector<int>{50, 54, 58, 62, 66, 70, 74, 78}));
    for (const UmpireSheet& u : sheets) EXPECT_EQ(u.runde, QStringLiteral("Runde 2"));
    // The consolation's first match: the losers of R1/R3 and R5/R7.
    EXPECT_EQ(sheets[4].nameA, QStringLiteral("Spieler 50"));
    EXPECT_EQ(sheets[4].nameB, QStringLiteral("Spieler 52"));
    // The men are untouched by all this.
    EXPECT_EQ(recnos(batch(b, "H")).size(), 8u);
}

// A single sheet from either slot of a pair marks the pair's match row; a marked pair leaves
// the batch; a called pair prints again without a question and is never in a batch.
TEST(Top24bSheets, SingleSheetsAndMarks) {
    Top24bBench b;
    b.seedAll("H");
    engine::PlayerData longName;
    longName.name = QStringLiteral("Abcdefghijklmnopqrstuvw");
    b.engine->placeStart(b.part("H"), slot("R3"), longName);

    const auto fromLower = single(b, "R3");
    ASSERT_TRUE(fromLower);
    EXPECT_TRUE(fromLower->askToMark);
    EXPECT_EQ(fromLower->sheet.sRecno, 1);
    EXPECT_EQ(fromLower->sheet.nameB, QStringLiteral("Abcdefghijklmnopqrs"));
    EXPECT_EQ(fromLower->sheet.gruppe, QStringLiteral("TOP24m  Platz  1-16"));
    EXPECT_TRUE(output::markPrinted(b.bracket, {fromLower->sheet}));
    EXPECT_EQ(b.text("R1", "R1"), QStringLiteral("#"));
    EXPECT_EQ(recnos(batch(b)), (std::vector<int>{3, 5, 7, 9, 11, 13, 15}));
    // Marked already: printed again, no question.
    EXPECT_FALSE(single(b, "R1")->askToMark);
    // The mark goes from either slot.
    EXPECT_TRUE(output::removeMark(b.bracket, b.part("H"), slot("R3")));
    EXPECT_EQ(b.text("R1", "R1"), QString());

    b.callHand("R5", 4);
    const auto called = single(b, "R7");
    ASSERT_TRUE(called);
    EXPECT_FALSE(called->askToMark);
    EXPECT_EQ(called->sheet.tisch, QStringLiteral(" 4"));
    EXPECT_EQ(called->sheet.zeit, QStringLiteral("10:01"));
    EXPECT_EQ(recnos(batch(b)), (std::vector<int>{1, 5, 7, 9, 11, 13, 15}));
}
