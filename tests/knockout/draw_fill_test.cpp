// What a main or consolation draw takes from the group standings before it is seeded: the groups
// assigned to the draw, each by its quota, and what the operator is told on the way.
#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>
#include <vector>

#include "knockout/common/draw_fill.h"
#include "knockout/main_consolation_setup.h"
#include "prelim_fixture.h"
#include "support/strings.h"

namespace {

using knockout::DrawKind;
using main_consolation::Assignment;

struct CollectCase {
    const char* name;
    DrawKind kind;
    bool mainDraw;
    std::vector<int> groups;  // the sizes of the played groups "A", "B", ...
    std::vector<Assignment> assignments;
    QStringList taken;     // name/place/group order/player
    QStringList messages;  // in the order the operator meets them
    // Groups whose game between seats 1 and 2 is open again after the evaluation.
    std::vector<char> openGame = {};
};

void PrintTo(const CollectCase& c, std::ostream* os) {
    *os << c.name;
}

class Collect : public ::testing::TestWithParam<CollectCase> {
  protected:
    TopFolder f;
};

TEST_P(Collect, TheQuotasOfTheAssignedGroups) {
    const CollectCase& c = GetParam();
    main_consolation::addGroups(f.work(), f.display.path(), c.groups);
    for (char g : c.openGame) {
        store::Table games = f.table(QString(QChar::fromLatin1(g)));
        for (int r = 0; r < games.recordCount(); ++r)
            if (games.intOr0(r, "nr_a") + games.intOr0(r, "nr_b") == 3)
                games.setInteger(r, u"SÄTZE", 0);
        games.save();
    }
    main_consolation::assignGroups(f.work(), c.assignments);
    const knockout::Collected got = knockout::collectQualifiers(f.work(), c.kind, c.mainDraw, 1);
    QStringList taken;
    for (const knockout::DrawEntrant& q : got.rows)
        taken
            << QStringLiteral("%1/%2/%3/%4").arg(q.name).arg(q.place).arg(q.group00).arg(q.player);
    EXPECT_EQ(taken, c.taken);
    QStringList messages;
    for (const platform::Message& m : got.messages) messages << m.text;
    EXPECT_EQ(messages, c.messages);
}

const QString kNobody =
    s("Keine Teilnehmer für Hauptrunde vorhanden !!\n\nWurden die Gruppen richtig zugeordnet ?");

INSTANTIATE_TEST_SUITE_P(
    Draws, Collect,
    ::testing::Values(
        // A positive quota takes the first places, a negative one every place from its number
        // on; the groups count in the order of their assignment.
        CollectCase{
            "FromTheTopAndFromAPlaceOn",
            DrawKind::Ko16,
            true,
            {4, 5},
            {{"H51", "B", -3}, {"H51", "A", 2}, {"T51", "A", 2}},
            {s("B3/1/1/PB3"), s("B4/2/1/PB4"), s("B5/3/1/PB5"), s("A1/1/2/PA1"), s("A2/2/2/PA2")},
            {s("  5  Teilnehmer für Hauptrunde")}},
        // "Trost = Q-Anz": from place 3 on, only as many as the quota names.
        CollectCase{"TheConsolationTakesAsManyAsItsQuota",
                    DrawKind::Ko16,
                    false,
                    {6},
                    {{"T51", "A", -3, true}},
                    {s("A3/1/1/PA3"), s("A4/2/1/PA4")},
                    {s("  2  Teilnehmer für Trostrunde")}},
        // A group without its game table is named and ignored, and gets no order number.
        CollectCase{"AGroupNotBuiltIsIgnored",
                    DrawKind::Ko8,
                    true,
                    {3, 3},
                    {{"H01", "X", 2}, {"H01", "A", 1}, {"H01", "B", 1}},
                    {s("A1/1/1/PA1"), s("B1/1/2/PB1")},
                    {s("Gruppe: 'X'   noch nicht erstellt ! \n\nFehlender Spielfolgeablauf , "
                       "Gruppe wird ignoriert !"),
                     s("  2  Teilnehmer für Hauptrunde")}},
        CollectCase{"AGroupNotBuiltInTheSixteenPlayerDraw",
                    DrawKind::Ko16,
                    true,
                    {3},
                    {{"H51", "A", 1}, {"H51", "X", 2}},
                    {s("A1/1/1/PA1")},
                    {s("Gruppe: 'X'   noch nicht erstellt ! \n\nFehlender Spielfolgeablauf, "
                       "Gruppe wird ignoriert !"),
                     s("  1  Teilnehmer für Hauptrunde")}},
        // Groups with a game still open are named together after the collection.
        CollectCase{"OpenGamesAreNamed",
                    DrawKind::Ko16,
                    true,
                    {3, 3, 3},
                    {{"H51", "A", 1}, {"H51", "B", 1}, {"H51", "C", 1}},
                    {s("A1/1/1/PA1"), s("B1/1/2/PB1"), s("C1/1/3/PC1")},
                    {s("Fehlende Ergebnisse !!\n\nA\nC\n\nwurden fehlende Spieler gesperrt ?"),
                     s("  3  Teilnehmer für Hauptrunde")},
                    {'A', 'C'}},
        // The draw of eight is full after four groups of two: the fifth group is told once.
        CollectCase{
            "AFullDrawNamesTheGroupThatFindsItFull",
            DrawKind::Ko8,
            true,
            {3, 3, 3, 3, 3},
            {{"H01", "A", 2}, {"H01", "B", 2}, {"H01", "C", 2}, {"H01", "D", 2}, {"H01", "E", 2}},
            {s("A1/1/1/PA1"), s("A2/2/1/PA2"), s("B1/1/2/PB1"), s("B2/2/2/PB2"), s("C1/1/3/PC1"),
             s("C2/2/3/PC2"), s("D1/1/4/PD1"), s("D2/2/4/PD2")},
            {s("Gruppe:  'E'\n\nDie KO Teilnehmer Anzahl von maximal  8 wurde "
               "überschritten !\n\nBitte Gruppen-Auswahl und Quote überprüfen,\n"
               "Rest-Teilnehmer werden momentan ignoriert !!"),
             s("  8  Teilnehmer für Hauptrunde")}},
        // Quota 0, or no group of the draw: nobody, and the operator is asked to look.
        CollectCase{"NobodyToTake",
                    DrawKind::Ko16,
                    true,
                    {3},
                    {{"H51", "A", 0}, {"T51", "A", 2}},
                    {},
                    {kNobody}}),
    [](const ::testing::TestParamInfo<CollectCase>& i) { return std::string(i.param.name); });

TEST(CollectWithoutDefinitions, NoAssignmentTableAndANumberBeyondTheCodesTakeNobody) {
    TopFolder f;
    EXPECT_TRUE(f.work().tableExists(QStringLiteral("Ruv_Def")));
    const knockout::Collected beyond =
        knockout::collectQualifiers(f.work(), DrawKind::Ko16, true, 50);
    ASSERT_EQ(beyond.messages.size(), 1u);
    EXPECT_EQ(beyond.messages[0].text, kNobody);
    f.work().removeTable(QStringLiteral("Ruv_Def"));
    const knockout::Collected none = knockout::collectQualifiers(f.work(), DrawKind::Ko16, true, 1);
    EXPECT_TRUE(none.rows.empty());
    ASSERT_EQ(none.messages.size(), 1u);
    EXPECT_EQ(none.messages[0].text, kNobody);
}

}  // namespace
