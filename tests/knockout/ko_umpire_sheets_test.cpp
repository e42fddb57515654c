#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine_fixture.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/umpire_sheets.h"
#include "knockout/top48/top48_output_profile.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using knockout::output::UmpireSheet;

namespace {

output::SheetSystem systemOf(const Top48Bench& b, std::string_view key) {
    return top48::top48SheetSystem(b.part(key));
}

std::vector<UmpireSheet> batch(const Top48Bench& b, std::string_view key = "H/ob") {
    return output::batchSheets(b.bracket, b.part(key), &b.players, systemOf(b, key));
}

std::optional<output::SingleSheet> single(const Top48Bench& b, const char* s,
                                          std::string_view key = "H/ob") {
    return output::singleSheet(b.bracket, b.part(key), slot(s), &b.players, systemOf(b, key));
}

// The rounds of the schedule, by the match rows of a part that each round plays: every match
// of the draw gets the round text of the round it is played in.
TEST(KoUmpireSheets, RoundTextIsTheRoundOfTheSchedule) {
    const std::map<int, std::vector<int>> schedule{
        {1, {1, 3, 5, 7, 9, 15, 17, 23, 25, 39, 41, 55}},
        {2, {2, 6, 10, 14, 18, 22, 26, 38, 42, 54, 65, 67}},
        {3, {4, 69, 12, 20, 28, 36, 44, 52, 61, 63, 66, 79}},
        {4, {16, 71, 32, 48, 57, 59, 62, 77}},
        {5, {40, 73, 58, 75}},
    };
    Top48Bench b;
    std::set<int> seen;
    for (const engine::MatchRef& m : b.engine->matches(b.part())) {
        const int row = m.match.matchRow();
        const output::SheetPair pair{m.match, m.match.upperRow() - 1, m.match.lowerRow() - 1,
                                     row - 1};
        const QString text = top48::top48RoundText(pair);
        int round = 0;
        for (const auto& [r, rows] : schedule)
            if (std::find(rows.begin(), rows.end(), row) != rows.end()) round = r;
        EXPECT_EQ(text, QStringLiteral("Runde %1").arg(round)) << "match row " << row;
        EXPECT_TRUE(seen.insert(row).second);
    }
    EXPECT_EQ(seen.size(), 48u);
}

// Men, places 25-48: R1/R3 and R5/R7 ready, R9/R11 ready but marked, R13 without opponent.
TEST(KoUmpireSheets, BatchOfTheShownPart) {
    Top48Bench b;
    for (const char* s : {"R1", "R3", "R5", "R7", "R9", "R11", "R13"}) b.seed(slot(s), "H/un");
    b.bracket.setText(b.row("R9", "H/un"), "R1", QStringLiteral("#"));
    b.bracket.setText(b.row("R1", "H/un"), "T_1", QStringLiteral("12"));
    b.bracket.setText(b.row("R1", "H/un"), "Z_1", QStringLiteral("1430"));

    const std::vector<UmpireSheet> sheets = batch(b, "H/un");
    ASSERT_EQ(sheets.size(), 2u);
    UmpireSheet first;
    first.runde = QStringLiteral("Runde 1");
    first.zeit = QStringLiteral("14:30");
    first.tisch = QStringLiteral("12");
    first.nameA = QStringLiteral("Spieler 81");
    first.nameB = QStringLiteral("Spieler 82");
    first.clubA = QStringLiteral("TTC 81");
    first.clubB = QStringLiteral("TTC 82");
    first.nrA = 81;
    first.nrB = 82;
    first.gruppe = QStringLiteral("TOP48m  Platz 25-48");
    first.sRecno = 81;
    first.barcode = QStringLiteral("NAIBAICK");
    EXPECT_EQ(sheets[0], first);
    EXPECT_EQ(sheets[1].sRecno, 83);
    EXPECT_EQ(sheets[1].zeit, QString());
    EXPECT_EQ(sheets[1].gruppe, first.gruppe);
    EXPECT_EQ(sheets[1].runde, first.runde);

    EXPECT_TRUE(output::markPrinted(b.bracket, sheets));
    for (int rno = 81; rno <= 88; ++rno)
        EXPECT_EQ(b.bracket.trimmed(rno - 1, "R1"), rno == 81 || rno == 83 || rno == 85 ? "#" : "")
            << rno;
    EXPECT_TRUE(batch(b, "H/un").empty());
    // Nothing of the other parts.
    EXPECT_TRUE(batch(b, "H/ob").empty());
}

// Later pairs: the winners in their winner slots, the match row one level up, the numbers of
// the winner slots in the code; called pairs and pairs with a winner slot still at a table
// wait.
TEST(KoUmpireSheets, LaterPairsAndCalledOnes) {
    Top48Bench b;
    b.seedAll();
    b.play("R1", 1, Winner::A);
    b.play("R5", 2, Winner::B);
    b.callHand("R9", 3);
    std::vector<UmpireSheet> sheets = batch(b);
    // Four S and F pairs of the first round each, R13/R15, then R2/R6.
    ASSERT_FALSE(sheets.empty());
    const UmpireSheet& r2r6 = sheets.back();
    EXPECT_EQ(r2r6.runde, "Runde 2");
    EXPECT_EQ(r2r6.sRecno, 2);
    EXPECT_EQ(r2r6.nrA, 1);
    EXPECT_EQ(r2r6.nrB, 4);
    EXPECT_EQ(r2r6.nameA, "Spieler 1");
    EXPECT_EQ(r2r6.barcode, "MAABAAEK");
    for (const UmpireSheet& u : sheets) EXPECT_NE(u.sRecno, 5) << "a called pair is printed";

    // The called pair prints singly from either player, without the question; R10 waits for
    // it, so R10/R14 has no sheet.
    for (const char* s : {"R9", "R11"}) {
        const auto one = single(b, s);
        ASSERT_TRUE(one) << s;
        EXPECT_EQ(one->sheet.sRecno, 5);
        EXPECT_FALSE(one->askToMark);
    }
    b.play("R13", 4, Winner::A);
    EXPECT_FALSE(single(b, "R14"));
    EXPECT_FALSE(single(b, "R10"));

    // A marked ready pair prints singly too, and asks nothing.
    ASSERT_TRUE(output::markPrinted(b.bracket, {r2r6}));
    const auto marked = single(b, "R6");
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->sheet, r2r6);
    EXPECT_FALSE(marked->askToMark);
    EXPECT_TRUE(output::removeMark(b.bracket, b.part(), slot("R2")));
    EXPECT_TRUE(single(b, "R2")->askToMark);
    EXPECT_FALSE(output::removeMark(b.bracket, b.part(), slot("R2")));

    // A mark on a first-round pair goes from either player's slot.
    const auto s1 = single(b, "S3");
    ASSERT_TRUE(s1);
    ASSERT_TRUE(output::markPrinted(b.bracket, {s1->sheet}));
    EXPECT_EQ(b.text("S1", "R1"), "#");
    EXPECT_TRUE(output::removeMark(b.bracket, b.part(), slot("S3")));
    EXPECT_EQ(b.text("S1", "R1"), "");
}

// A name is cut to the sheet's 19 characters; a player the list does not hold has no club.
TEST(KoUmpireSheets, NamesAndClubs) {
    Top48Bench b;
    engine::PlayerData long22;
    long22.name = QStringLiteral("Schmidt-Hohenberg, Jo");
    long22.club = QStringLiteral("TSV Musterhaus");
    b.engine->placeStart(b.part("D/ob"), slot("R1"), long22);
    b.seed(slot("R3"), "D/ob");
    b.players.setInteger(1, "LfdNr", 0);  // the row of R3's player, freed
    const auto sheets = batch(b, "D/ob");
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].nameA, "Schmidt-Hohenberg, ");
    EXPECT_EQ(sheets[0].clubA, "TSV Musterhaus");
    EXPECT_EQ(sheets[0].clubB, "");
    EXPECT_EQ(sheets[0].gruppe, "TOP48w  Platz  1-24");
    EXPECT_EQ(sheets[0].barcode, "MBGBBGCO");

    store::Table zettel(QStringLiteral("Top48Zettel.dbf"), engine::top48ZettelRecord());
    zettel.appendBlank();
    output::fillSheetTable(zettel, sheets);
    ASSERT_EQ(zettel.recordCount(), 1);
    EXPECT_EQ(zettel.text(0, "Name_a"), "Schmidt-Hohenberg, ");
    EXPECT_EQ(zettel.trimmed(0, "BarCode"), "MBGBBGCO");
    EXPECT_EQ(zettel.intOr0(0, "sRecno"), 161);
    EXPECT_EQ(zettel.intOr0(0, "nr_b"), 162);
    EXPECT_FALSE(zettel.isTrue(0, "satz_4"));
}

}  // namespace
