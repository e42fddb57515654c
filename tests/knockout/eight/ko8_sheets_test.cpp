// The eight-player umpire sheets through the shared sheet builder: the round and addition of
// every kind of match, one batch over both halves with each half's group text, and the codes.
#include <gtest/gtest.h>

#include "knockout/eight/ko8_output_profile.h"
#include "ko8_bench.h"
#include "sheet_lookup.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;

namespace {

TEST(Ko8SheetCode, DisciplineNumbersAndSectionAsLetters) {
    struct Case {
        int d0, a, b;
        char d1;
        int d3;
        const char* code;
    };
    const Case cases[] = {
        {2, 3, 6, 'H', 1, "ACAADAAGA"},  // the example of the sheets
        {2, 5, 7, 'H', 4, "ACAAFAAHB"},  // the placement draw for places 5-8
        {2, 2, 4, 'H', 7, "ACAACAAEB"},  // places 3/4
        {11, 17, 19, 'D', 1, "BBABHABJC"},
        {11, 18, 20, 'D', 8, "BBABIACAD"},  // the consolation draw's places 7/8
        {50, 23, 24, 'D', 4, "FAACDACED"},
        // Numbers the nine letters cannot hold give no code at all rather than a wrong one.
        {100, 1, 2, 'H', 1, ""},
        {0, 1, 2, 'H', 1, ""},
        {2, 0, 2, 'D', 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(eight::barcode_schiri(c.d0, c.a, c.b, QChar(c.d1), c.d3), QString(c.code));
    }
}

// Both halves played round by round with the upper player winning: after each round the
// batch holds exactly the pairs of the next one in both halves, main half first, with their
// round, addition and group text.
TEST(Ko8Sheets, EveryRoundOfBothHalvesInOneBatch) {
    Ko8Bench b(2);
    b.seedAll("H");
    b.seedAll("D");
    const auto halves = eight::ko8SheetHalves(b.bracket, 2, QStringLiteral(" Herren "), true);
    ASSERT_EQ(halves.size(), 2u);

    auto batch = output::batchSheets(b.bracket, halves, &b.players);
    ASSERT_EQ(batch.size(), 8u);
    QStringList order;
    for (const auto& s : batch) order << QStringLiteral("%1-%2").arg(s.nrA).arg(s.nrB);
    EXPECT_EQ(order, (QStringList{"1-2", "3-4", "5-6", "7-8", "17-18", "19-20", "21-22", "23-24"}));
    EXPECT_EQ(batch[0].gruppe, QStringLiteral("Herren  (Haupt)"));
    EXPECT_EQ(batch[4].gruppe, QStringLiteral("Herren  (Trost)"));
    EXPECT_EQ(batch[0].barcode, QStringLiteral("ACAABAACA"));
    EXPECT_EQ(batch[4].barcode, QStringLiteral("ACABHABIC"));
    EXPECT_EQ(batch[0].clubA, QStringLiteral("TTC 1"));
    EXPECT_TRUE(batch[0].satz4);

    struct Case {
        const char* what;
        const char* half;
        const char* slot;  // a slot of the pair
        const char* runde;
        const char* zusatz;
        char section;
    };
    const auto check = [&](std::initializer_list<Case> cases) {
        batch = output::batchSheets(b.bracket, halves, &b.players);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + c.half);
            const auto& half = std::string_view(c.half) == "H" ? halves[0] : halves[1];
            const auto one =
                output::singleSheet(b.bracket, half.part, slot(c.slot), &b.players, half.system);
            ASSERT_TRUE(one);
            EXPECT_EQ(one->sheet.runde, QString::fromLatin1(c.runde));
            EXPECT_EQ(one->sheet.zusatz, QString::fromLatin1(c.zusatz));
            EXPECT_EQ(one->sheet.barcode.right(1), QString(QChar(c.section)));
            const auto* inBatch = sheetOf(batch, one->sheet.nrA, one->sheet.nrB);
            ASSERT_TRUE(inBatch);
            EXPECT_EQ(inBatch->zusatz, QString::fromLatin1(c.zusatz));
            EXPECT_EQ(inBatch->runde, QString::fromLatin1(c.runde));
        }
    };
    for (const char* half : {"H", "D"}) b.playFirstRound(half);
    check({{"second round", "H", "R2", "Runde 2", "", 'A'},
           {"second round", "D", "R14", "Runde 2", "", 'C'},
           {"placement draw first match", "H", "P9", "Runde 2", "", 'B'},
           {"placement draw first match", "D", "P15", "Runde 2", "", 'D'}});
    // A batch level holds the main half's pairs before the consolation half's.
    ASSERT_EQ(batch.size(), 8u);
    EXPECT_EQ(batch[0].gruppe, QStringLiteral("Herren  (Haupt)"));
    EXPECT_EQ(batch[7].gruppe, QStringLiteral("Herren  (Trost)"));
    for (const char* half : {"H", "D"})
        for (const char* s : {"R2", "R10", "P9", "P13"}) b.play(s, 1, Winner::A, half);
    check({{"final", "H", "R4", "Runde 3", "Finale", 'A'},
           {"final", "D", "R12", "Runde 3", "Finale", 'C'},
           {"places 5/6", "H", "P10", "Runde 3", "Platz 5+6", 'B'},
           {"places 3/4", "D", "P1", "Runde 3", "Platz 3+4", 'D'},
           {"places 7/8", "H", "P7", "Runde 3", "Platz 7+8", 'B'}});
    EXPECT_EQ(batch.size(), 8u);
    // The final slot R8 plays in no match: no sheet.
    b.play("R4", 1, Winner::A, "H");
    EXPECT_FALSE(
        output::singleSheet(b.bracket, halves[0].part, slot("R8"), &b.players, halves[0].system));
}

TEST(Ko8Sheets, NoHalvesForADisciplineTheTableDoesNotHold) {
    Ko8Bench b(2);
    EXPECT_TRUE(eight::ko8SheetHalves(b.bracket, 3, QStringLiteral("Damen"), false).empty());
}

}  // namespace
