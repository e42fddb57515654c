#include <gtest/gtest.h>

#include <map>
#include <string>

#include "knockout/output/umpire_sheets.h"
#include "knockout/top24a/top24a_output_profile.h"
#include "top24a_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;
using knockout::output::UmpireSheet;
using Top24aScan = knockout::output::TopScan;

namespace {

std::string nameOf(engine::SlotName s) {
    return (QLatin1Char(s.letter) + QString::number(s.number)).toStdString();
}

// Every match of a sex, named by its winner slot, gets the round it is played in or the places
// it decides; the two-player draws of D_3 9 and 10 name places 15/16 and 11/12.
TEST(Top24aSheets, RoundTextOfEveryMatch) {
    std::map<std::string, QString> expected;
    for (const char* s :
         {"R2", "R6", "R10", "R14", "S2", "S14", "S18", "S30", "F2", "F14", "F18", "F30"})
        expected[s] = QStringLiteral("Runde 1");
    for (const char* s :
         {"R4", "R12", "S4", "S12", "S20", "S28", "F4", "F12", "F20", "F28", "P42", "P46"})
        expected[s] = QStringLiteral("Runde 2");
    for (const char* s : {"S8", "S24", "F8", "F24", "P26", "P30", "P34", "P38"})
        expected[s] = QStringLiteral("Runde 3");
    const std::map<std::string, QString> finals{
        {"R8", "Platz 1+2"},    {"P2", "Platz 3+4"},    {"S16", "Platz 5+6"},
        {"P6", "Platz 7+8"},    {"P28", "Platz 9+10"},  {"P14", "Platz 11+12"},
        {"F16", "Platz 13+14"}, {"P10", "Platz 15+16"}, {"P36", "Platz 17+18"},
        {"P18", "Platz 19+20"}, {"P44", "Platz 21+22"}, {"P22", "Platz 23+24"}};
    expected.insert(finals.begin(), finals.end());

    Top24aBench b;
    std::map<std::string, QString> got;
    for (const engine::MatchRef& m : b.engine->matches(b.part("H"))) {
        const output::SheetPair pair{m.match, m.match.upperRow() - 1, m.match.lowerRow() - 1,
                                     m.match.matchRow() - 1};
        got[nameOf(m.match.winner)] = top24a::top24aRoundText(pair);
    }
    EXPECT_EQ(got, expected);
}

// The women's first pair of R and a men's pair: group text, numbers 65 and up for the women,
// the code of the sex's draw letter; a 22-character name cut to 19.
TEST(Top24aSheets, BatchOfEachSex) {
    Top24aBench b;
    b.seed(slot("R1"), "D");
    b.seed(slot("R3"), "D");
    b.seed(slot("R1"), "H");
    engine::PlayerData longName;
    longName.name = QStringLiteral("Abcdefghij Klmnopqrst");  // 21
    longName.name += u'u';
    b.engine->placeStart(b.part("H"), slot("R3"), longName);

    const auto women = output::batchSheets(b.bracket, b.part("D"), &b.players,
                                           top24a::top24aSheetSystem(b.part("D")));
    ASSERT_EQ(women.size(), 1u);
    EXPECT_EQ(women[0].gruppe, QStringLiteral("TOP24w"));
    EXPECT_EQ(women[0].runde, QStringLiteral("Runde 1"));
    EXPECT_EQ(women[0].nrA, 65);
    EXPECT_EQ(women[0].nrB, 66);
    EXPECT_EQ(women[0].sRecno, 65);
    EXPECT_EQ(women[0].barcode, QStringLiteral("KAGFAGGO"));

    const auto men = output::batchSheets(b.bracket, b.part("H"), &b.players,
                                         top24a::top24aSheetSystem(b.part("H")));
    ASSERT_EQ(men.size(), 1u);
    EXPECT_EQ(men[0].gruppe, QStringLiteral("TOP24m"));
    EXPECT_EQ(men[0].barcode, QStringLiteral("KAABAACK"));
    EXPECT_EQ(men[0].nameB, QStringLiteral("Abcdefghij Klmnopqr"));
}

// Sheets of the other systems are refused with the notice that names them; broken variant A
// codes with their own.
TEST(Top24aScan, RefusedTexts) {
    struct Case {
        const char* text;
        const char* notice;
        int ms;
    };
    const Case cases[] = {
        {"ABCDEFG-H", "         Falsch:\n\nnormaler KO - Schiri-Zettel !", 2500},
        {"AB-CD", "         Falsch:\n\nRUV - Schiri-Zettel !", 2500},
        {"KAAB+ACK", "         Falsch:\n\nRUV - Schiri-Zettel !", 2500},
        {"BCAABAACK", "Falsch:   Haupt/Trost  Schiri-Zettel !", 2500},
        {"AAAABAACK", "Falscher Schiri-Zettel!", 2500},
        {"LAABAACK", "Falsch:   Top24 Variante-B  Schiri-Zettel !", 3000},
        {"MAABAACK", "Falsch:   Top48  Schiri-Zettel !", 2500},
        {"NAABAACK", "Falsch:   Top48  Schiri-Zettel !", 2500},
        {"XAABAACK", "Falscher Schiri-Zettel!", 2500},
        {"KAAAAACK", "Code Fehler !", 1500},
        {"KAABAACS", "Falscher Code !", 2500},
        {"\x1b", "Falscher Code", 1000},
        {"KAAB", "Falscher Code", 1000},
    };
    Top24aBench b;
    for (const Case& c : cases) {
        const Top24aScan s = output::decideTopScan(QString::fromLatin1(c.text),
                                                   top24a::top24aScan(), &b.bracket, &b.tables);
        EXPECT_EQ(s.action, Top24aScan::Action::Refuse) << c.text;
        EXPECT_EQ(s.notice.text, QString::fromUtf8(c.notice)) << c.text;
        EXPECT_EQ(s.notice.ms, c.ms) << c.text;
        EXPECT_EQ(s.restartMs, 150) << c.text;
    }
    EXPECT_EQ(
        output::decideTopScan(QStringLiteral("  "), top24a::top24aScan(), &b.bracket, &b.tables)
            .action,
        Top24aScan::Action::None);
}

// One sheet through its life: ready, called, decided; then a later pair, found through the
// winner slot of its second player; a women's sheet names the women.
TEST(Top24aScan, SheetThroughTheMatch) {
    Top24aBench b;
    b.seedAll("H");
    b.seedAll("D");
    const auto scan = [&](const char* code) {
        return output::decideTopScan(QString::fromLatin1(code), top24a::top24aScan(), &b.bracket,
                                     &b.tables);
    };
    Top24aScan s = scan("KAABAACK");
    EXPECT_EQ(s.action, Top24aScan::Action::Call);
    EXPECT_EQ(s.partKey, QStringLiteral("H"));
    EXPECT_EQ(nameOf(s.slot), "R3");
    EXPECT_EQ(s.nameA, QStringLiteral("Spieler 1"));
    EXPECT_EQ(s.nameB, QStringLiteral("Spieler 2"));
    EXPECT_EQ(s.restartMs, 200);

    b.callHand("R1", 7, "H");
    s = scan("KAABAACK");
    EXPECT_EQ(s.action, Top24aScan::Action::ResultEntry);
    EXPECT_EQ(nameOf(s.slot), "R1");

    b.win("R1", Winner::A, "5,6,7", "H");
    s = scan("KAABAACK");
    EXPECT_EQ(s.action, Top24aScan::Action::ChangeWinner);

    // R5/R7 too, then the semifinal R2/R6 of players 1 and 4.
    b.play("R5", 2, Winner::B, "H");
    s = scan("KAABAAEK");
    EXPECT_EQ(s.action, Top24aScan::Action::Call);
    EXPECT_EQ(nameOf(s.slot), "R6");

    s = scan("KAGFAGGO");
    EXPECT_EQ(s.action, Top24aScan::Action::Call);
    EXPECT_EQ(s.partKey, QStringLiteral("D"));

    // A pair that never meets: nothing happens.
    EXPECT_EQ(scan("KAABAAFK").action, Top24aScan::Action::None);
}

}  // namespace
