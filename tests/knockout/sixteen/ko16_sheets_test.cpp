// The sixteen-player umpire sheets through the shared sheet builder: rounds and additions of
// every kind of match, the group text, the codes, and the clubs of the shown discipline only.
#include <gtest/gtest.h>

#include "knockout/common/player_tables.h"
#include "knockout/output/discipline_players.h"
#include "knockout/output/top24_zettel.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "ko16_bench.h"
#include "sheet_lookup.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;

namespace {

// The main half played round by round with the upper player winning: after each round the
// batch holds exactly the pairs of the next one, with their round and addition.
TEST(Ko16Sheets, EveryRoundOfTheHalfWithItsRoundAndAddition) {
    Ko16Bench b(7);
    b.seedAll("H");
    // The blanks around the discipline name are trimmed and the half is added from the draw. The
    // last argument comes back as satz4 on each sheet.
    const auto sys = sixteen::ko16SheetSystem(b.part("H"), QStringLiteral(" Herren "), true);
    EXPECT_EQ(sys.gruppe, QStringLiteral("Herren  (Haupt)"));

    auto batch = output::batchSheets(b.bracket, b.part("H"), &b.players, sys);
    ASSERT_EQ(batch.size(), 8u);
    EXPECT_EQ(batch[0].runde, QStringLiteral("Runde 1"));
    // The letters A to J stand for the digits 0 to 9. Discipline 07 gives AH, player 001 gives
    // AAB, player 002 gives AAC, and the closing E is the section of this main draw match.
    EXPECT_EQ(batch[0].barcode, QStringLiteral("AHAABAACE"));
    EXPECT_TRUE(batch[0].satz4);
    EXPECT_TRUE(batch[0].zusatz.isEmpty());

    // The two additions are kept apart because the main final reads "Haupt-Finale" in a batch but
    // only "Finale" on a single sheet. The other matches listed have the same text in both.
    struct Case {
        const char* what;
        const char* slot;  // a slot of the pair
        const char* runde;
        const char* batchZusatz;
        const char* singleZusatz;
    };
    // Rebuilds the batch from the bracket as it stands now, then makes the single sheet for each
    // slot and finds the same pair in the batch by its two numbers. A failed ASSERT inside the
    // lambda leaves only the lambda, so the test goes on with the next round.
    const auto check = [&](std::initializer_list<Case> cases) {
        batch = output::batchSheets(b.bracket, b.part("H"), &b.players, sys);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const auto one =
                output::singleSheet(b.bracket, b.part("H"), slot(c.slot), &b.players, sys);
            ASSERT_TRUE(one);
            EXPECT_EQ(one->sheet.runde, QString::fromLatin1(c.runde));
            EXPECT_EQ(one->sheet.zusatz, QString::fromLatin1(c.singleZusatz));
            const auto* inBatch = sheetOf(batch, one->sheet.nrA, one->sheet.nrB);
            ASSERT_TRUE(inBatch);
            EXPECT_EQ(inBatch->zusatz, QString::fromLatin1(c.batchZusatz));
            EXPECT_EQ(inBatch->runde, QString::fromLatin1(c.runde));
        }
    };
    // Every match can use table 1 because each one is decided before the next is called.
    const auto playRound = [&](std::initializer_list<const char*> names) {
        for (const char* s : names) b.play(s, 1, Winner::A, "H");
    };
    // The rounds have to be played in this order, since each result fills the slots of the next
    // round. From round 2 on, the losers' matches are played along with the winners' matches, so
    // there are again eight pairs.
    playRound({"R1", "R5", "R9", "R13", "R17", "R21", "R25", "R29"});
    check({{"quarter-final", "R2", "Runde 2", "", ""},
           {"losers' first match", "S2", "Runde 2", "", ""}});
    playRound({"R2", "R10", "R18", "R26", "S2", "S10", "S18", "S26"});
    check({{"semi-final", "R4", "Runde 3", "", ""},
           {"places 5-8 first match", "P25", "Runde 3", "", ""},
           {"losers' semi-final", "S4", "Runde 3", "", ""},
           {"places 13-16 first match", "P33", "Runde 3", "", ""}});
    playRound({"R4", "R20", "P25", "P29", "S4", "S20", "P33", "P37"});
    check({{"main final", "R8", "Runde 4", "Haupt-Finale", "Finale"},
           {"places 3/4", "P1", "Runde 4", "Platz 3+4", "Platz 3+4"},
           {"places 5/6", "P26", "Runde 4", "Platz 5+6", "Platz 5+6"},
           {"places 7/8", "P9", "Runde 4", "Platz 7+8", "Platz 7+8"},
           {"places 9/10", "S8", "Runde 4", "Platz 9+10", "Platz 9+10"},
           {"places 11/12", "P5", "Runde 4", "Platz 11+12", "Platz 11+12"},
           {"places 13/14", "P34", "Runde 4", "Platz 13+14", "Platz 13+14"},
           {"places 15/16", "P13", "Runde 4", "Platz 15+16", "Platz 15+16"}});
    // The eight place matches checked above are the whole batch, so no decided pair from an
    // earlier round is still in it.
    EXPECT_EQ(batch.size(), 8u);
}

TEST(Ko16Sheets, TheConsolationFinalNamesItsHalf) {
    Ko16Bench b(3);
    b.seedAll("D");
    // Only the way to the final is played: eight, four and two matches. The losers' matches stay
    // open and share the batch with the final, which is why it is looked up by its numbers.
    for (const char* s : {"R1", "R5", "R9", "R13", "R17", "R21", "R25", "R29", "R2", "R10", "R18",
                          "R26", "R4", "R20"})
        b.play(s, 1, Winner::A, "D");
    const auto sys = sixteen::ko16SheetSystem(b.part("D"), QStringLiteral("Herren"), false);
    const auto batch = output::batchSheets(b.bracket, b.part("D"), &b.players, sys);
    // The consolation draw holds players 49 to 64. With the upper player always winning, 49 comes
    // out of the first four matches and 57, the upper player of the fifth match, out of the last
    // four.
    const auto* final = sheetOf(batch, 49, 57);
    ASSERT_TRUE(final);
    EXPECT_EQ(final->runde, QStringLiteral("Runde 4"));
    EXPECT_EQ(final->zusatz, QStringLiteral("Trost-Finale"));
    EXPECT_EQ(final->gruppe, QStringLiteral("Herren  (Trost)"));
    // Discipline 03 gives AD, 049 gives AEJ and 057 gives AFH. The closing H marks the consolation
    // section, where the main draw's sheet above has E.
    EXPECT_EQ(final->barcode, QStringLiteral("ADAEJAFHH"));
    EXPECT_FALSE(final->satz4);
    // Once the final is decided its slot no longer yields a single sheet.
    b.play("R8", 1, Winner::A, "D");
    EXPECT_FALSE(output::singleSheet(b.bracket, b.part("D"), slot("R8"), &b.players, sys));
}

// The sheet buffer takes the addition and the nine letters; the club comes from the shown
// discipline's row even where another discipline uses the same number.
TEST(Ko16Sheets, BufferRowsAndClubsOfTheShownDiscipline) {
    store::Table tln(QStringLiteral("TLN_Haupt.dbf"), tlnHauptTrostRecord());
    struct Row {
        const char* disz;
        int nr;
        const char* name;
        const char* club;
        bool deleted;
    };
    // Two of the five rows may reach the list. Number 1 of discipline 6 would bring in the wrong
    // club, and the row with number 0 and the deleted row must be left out as well.
    const Row rows[] = {
        {"  6", 1, "Andere", "TTC Sechs", false}, {"  7", 1, "Erster", "TTC Sieben", false},
        {"  7", 2, "Zweiter", "SV Zwei", false},  {"  7", 0, "Ohne Nummer", "Nirgends", false},
        {"  7", 3, "Geloescht", "Weg", true},
    };
    for (const Row& r : rows) {
        const int i = tln.appendBlank();
        tln.setText(i, "Disz", QString::fromLatin1(r.disz));
        tln.setInteger(i, "Lfd_Nr", r.nr);
        tln.setText(i, "Name", QString::fromLatin1(r.name));
        tln.setText(i, "Verein", QString::fromLatin1(r.club));
        tln.setDeleted(i, r.deleted);
    }
    const store::Table list = output::disciplinePlayerList(tln, 7);
    ASSERT_EQ(list.recordCount(), 2);
    EXPECT_EQ(list.trimmed(0, "Verein_a"), QStringLiteral("TTC Sieben"));

    Ko16Bench b(7);
    b.seedAll("H");
    const auto sys = sixteen::ko16SheetSystem(b.part("H"), QStringLiteral("Herren"), false);
    const auto sheets = output::batchSheets(b.bracket, b.part("H"), &list, sys);
    ASSERT_FALSE(sheets.empty());
    EXPECT_EQ(sheets[0].clubA, QStringLiteral("TTC Sieben"));
    EXPECT_EQ(sheets[0].clubB, QStringLiteral("SV Zwei"));
    // The list knows only numbers 1 and 2, so a pair without an entry keeps an empty club and does
    // not take over the one from the sheet before.
    EXPECT_TRUE(sheets[1].clubA.isEmpty());

    store::Table zettel(QStringLiteral("Top24Zettel.dbf"), output::top24ZettelRecord());
    output::UmpireSheet s = sheets[0];
    // A first-round sheet has no addition, so one is set by hand; otherwise the Zusatz column
    // would be compared with nothing in it.
    s.zusatz = QStringLiteral("Platz 11+12");
    output::fillSheetTable(zettel, {s});
    EXPECT_EQ(zettel.trimmed(0, "BarCode"), QStringLiteral("AHAABAACE"));
    EXPECT_EQ(zettel.trimmed(0, "Zusatz"), QStringLiteral("Platz 11+12"));
    // A DBF header spends 32 bytes on each field descriptor, here 448 for 14 of them, which makes
    // 744 bytes in all. Adding or removing a field in the record changes this sum.
    EXPECT_EQ(zettel.headerSize(), 296 + 32 * 14);
}

}  // namespace
