/*
 * Checks the follow-up rounds for four groups of six in two forms: one carries the first four of
 * each group on to places 1-16, the other carries everyone on to places 1-24. In both, an
 * intermediate stage mixes the groups and a placement stage ranks its results, so the intermediate
 * groups have to be played before the second build. The tests look at the messages, the
 * participant rows, the game tables and the copies in the display folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "followup/top/top_builders.h"
#include "top_fixture.h"

using followup::TopSystem;

namespace {

followup::PageState top24Page() {
    return pageWith(TopSystem::Top24, kPrelims + kEtoH + kPlaces16);
}
// J15K and J15L stand between J15H and the places; the build messages follow the same order.
followup::PageState gesamtPage() {
    return pageWith(TopSystem::Top24Gesamt, kPrelims + kEtoH + kKL + kPlaces16 + kPlaces24);
}

}  // namespace

TEST(Top24, IntermediateStageFromFullGroups) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    const followup::StageOutcome done = followup::t24e_erzeugen(top24Page(), f.ctx);
    ASSERT_TRUE(done.run);
    // The position belongs to the source group, 01 for A to 04 for D. Ranks are crossed: J15E gets
    // the firsts of A and D with the seconds of B and C, J15F the reverse, and J15G and J15H share
    // the thirds and fourths likewise.
    expectGroups(f, {{"J15E", {"A1@01", "B2@02", "C2@03", "D1@04"}, 6},
                     {"J15F", {"A2@01", "B1@02", "C1@03", "D2@04"}, 6},
                     {"J15G", {"A3@01", "B4@02", "C4@03", "D3@04"}, 6},
                     {"J15H", {"A4@01", "B3@02", "C3@03", "D4@04"}, 6},
                     // The 5th and 6th stay where they are.
                     {"J15A", {"A1@01", "A2@02", "A3@03", "A4@04", "A5@05", "A6@06"}, 15}});
    EXPECT_EQ(f.messages.texts(), builtAll(kEtoH) << kPrintSheets);
    EXPECT_EQ(f.messages.last().icon, platform::Icon::Exclamation);
    // Only the first four of each group get a second row: 4 * 4 = 16 on top of the 24.
    EXPECT_EQ(f.ttAlle().recordCount(), 24 + 16);
    // Offsets come with the placement groups, so this stage leaves none.
    EXPECT_TRUE(offsetRows(f).isEmpty());
    EXPECT_TRUE(QFile::exists(f.display.file(QStringLiteral("Ext_tt_Ausw.dbf"))));

    // The same stage again: every overwrite question answered Yes, no row added.
    f.messages.clear();
    followup::t24e_erzeugen(top24Page(), f.ctx);
    EXPECT_EQ(f.ttAlle().recordCount(), 24 + 16);
    // Four overwrite questions, four build messages and the closing kPrintSheets.
    EXPECT_EQ(f.messages.count(), 4 + 4 + 1);
    EXPECT_EQ(f.messages.recorded()[0].text,
              QStringLiteral("ACHTUNG:\n\n\"J15E\"   schon vorhanden. Überschreiben ?"));
    expectGroups(f, {{"J15E", {"A1@01", "B2@02", "C2@03", "D1@04"}, 6}});
}

TEST(Top24, IntermediateStageWithAShortGroup) {
    TopFolder f;
    prelims(f, {3, 6, 6, 6});
    followup::t24e_erzeugen(top24Page(), f.ctx);
    // A has no fourth player, so position 01 of J15H stays open and the others keep theirs: three
    // players, 3 * 2 / 2 = 3 games. J15E needs only firsts and seconds and is full.
    expectGroups(f, {{"J15E", {"A1@01", "B2@02", "C2@03", "D1@04"}, 6},
                     {"J15H", {"B3@02", "C3@03", "D4@04"}, 3}});
    EXPECT_EQ(f.messages.texts(), QStringList{"Nur  3 aktivierte Spieler in Gruppe: J15A"}
                                      << builtAll(kEtoH) << kPrintSheets);
    EXPECT_EQ(f.messages.recorded()[0].icon, platform::Icon::None);
    EXPECT_EQ(f.messages.recorded()[0].title, QString());
}

TEST(Top24, PlacementStage) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    followup::t24e_erzeugen(top24Page(), f.ctx);
    for (const QString& c : kEtoH) playGroup(f.work(), c);
    f.messages.clear();
    ASSERT_TRUE(followup::t24p_erzeugen(top24Page(), f.ctx).run);
    // Equal ranks of paired groups meet: the firsts of J15E and J15F in 5J01, their seconds in
    // 5J03, and so on to the fourths of J15G and J15H in 5J15.
    expectGroups(f, {{"5J01", {"A1@01", "A2@02"}, 1},
                     {"5J03", {"B2@01", "B1@02"}, 1},
                     {"5J05", {"C2@01", "C1@02"}, 1},
                     {"5J07", {"D1@01", "D2@02"}, 1},
                     {"5J09", {"A3@01", "A4@02"}, 1},
                     {"5J11", {"B4@01", "B3@02"}, 1},
                     {"5J13", {"C4@01", "C3@02"}, 1},
                     {"5J15", {"D3@01", "D4@02"}, 1}});
    EXPECT_EQ(f.messages.texts(), builtAll(kPlaces16));
    EXPECT_EQ(offsetRows(f), (QStringList{"5J03=2", "5J05=4", "5J07=6", "5J09=8", "5J11=10",
                                          "5J13=12", "5J15=14"}));
}

TEST(Top24Gesamt, IntermediateStageKeepsEveryPlayer) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    ASSERT_TRUE(followup::t24ges_e_erzeugen(gesamtPage(), f.ctx).run);
    expectGroups(f, {{"J15E", {"A1@01", "B2@02", "C2@03", "D1@04"}, 6},
                     {"J15F", {"A2@01", "B1@02", "C1@03", "D2@04"}, 6},
                     {"J15G", {"A3@01", "B4@02", "C4@03", "D3@04"}, 6},
                     {"J15H", {"A4@01", "B3@02", "C3@03", "D4@04"}, 6},
                     {"J15K", {"A5@01", "B6@02", "C6@03", "D5@04"}, 6},
                     {"J15L", {"A6@01", "B5@02", "C5@03", "D6@04"}, 6}});
    EXPECT_EQ(f.messages.texts(), builtAll(kEtoH + kKL) << kPrintSheets);
    // Every player has a second row, none without a group.
    const store::Table t = f.ttAlle();
    EXPECT_EQ(t.recordCount(), 48);
    for (int r = 0; r < t.recordCount(); ++r) EXPECT_FALSE(t.trimmed(r, "gruppe").isEmpty());
}

// A stage built again over game tables and display copies that are spelt in another case (by
// another program, or copied in by hand) replaces each of them: no group has two files.
TEST(Top24Gesamt, AStageBuiltAgainReplacesTablesAndCopiesOfAnotherSpelling) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    ASSERT_TRUE(followup::t24ges_e_erzeugen(gesamtPage(), f.ctx).run);
    for (const QString& code : kEtoH + kKL) {
        const QString lower = code.toLower();
        ASSERT_TRUE(QFile::rename(f.path(code + QStringLiteral(".dbf")),
                                  f.path(lower + QStringLiteral(".dbf"))));
        ASSERT_TRUE(QFile::rename(f.display.file(QStringLiteral("Ext_%1.dbf").arg(code)),
                                  f.display.file(QStringLiteral("ext_%1.dbf").arg(lower))));
    }
    ASSERT_TRUE(followup::t24ges_e_erzeugen(gesamtPage(), f.ctx).run);
    // A directory listing gives the real spelling of each name; an existence check could not tell
    // the two apart on a file system that ignores case.
    const QStringList work = QDir(f.t.tmp.path()).entryList(QDir::Files);
    const QStringList display = QDir(f.display.path()).entryList(QDir::Files);
    for (const QString& code : kEtoH + kKL) {
        const QString lower = code.toLower();
        // Matching without regard to case would also find a second file of the group, and the
        // one-entry list fixes the spelling: the game table keeps the lower-case name it already
        // had.
        EXPECT_EQ(work.filter(QRegularExpression(QStringLiteral("^%1\\.dbf$").arg(code),
                                                 QRegularExpression::CaseInsensitiveOption)),
                  QStringList{lower + QStringLiteral(".dbf")})
            << code.toStdString();
        // The display copy, unlike the game table, is back under the upper-case code.
        EXPECT_EQ(display.filter(QRegularExpression(QStringLiteral("^ext_%1\\.dbf$").arg(code),
                                                    QRegularExpression::CaseInsensitiveOption)),
                  QStringList{QStringLiteral("Ext_%1.dbf").arg(code)})
            << code.toStdString();
    }
    expectGroups(f, {{"J15E", {"A1@01", "B2@02", "C2@03", "D1@04"}, 6},
                     {"J15L", {"A6@01", "B5@02", "C5@03", "D6@04"}, 6}});
}

TEST(Top24Gesamt, IntermediateStageWithShortGroups) {
    TopFolder f;
    prelims(f, {6, 5, 4, 6});
    followup::t24ges_e_erzeugen(gesamtPage(), f.ctx);
    // B6, C5 and C6 do not exist. J15K wants A5, B6, C6 and D5 and is left with two players and 1
    // game; J15L lacks only C5 and has 3 games. J15E to J15H need no rank below four and stay
    // full.
    expectGroups(f, {{"J15E", {"A1@01", "B2@02", "C2@03", "D1@04"}, 6},
                     {"J15H", {"A4@01", "B3@02", "C3@03", "D4@04"}, 6},
                     {"J15K", {"A5@01", "D5@04"}, 1},
                     {"J15L", {"A6@01", "B5@02", "D6@04"}, 3}});
    EXPECT_EQ(f.messages.texts(), (QStringList{"Nur  5 aktivierte Spieler in Gruppe: J15B",
                                               "Nur  4 aktivierte Spieler in Gruppe: J15C"}
                                   << builtAll(kEtoH + kKL) << kPrintSheets));
}

TEST(Top24Gesamt, PlacementStage) {
    TopFolder f;
    prelims(f, {6, 6, 6, 6});
    followup::t24ges_e_erzeugen(gesamtPage(), f.ctx);
    for (const QString& c : kEtoH + kKL) playGroup(f.work(), c);
    f.messages.clear();
    ASSERT_TRUE(followup::t24ges_p_erzeugen(gesamtPage(), f.ctx).run);
    // Places 17-24 follow the same rule: A5 and A6 won J15K and J15L and meet in 5J17, the fourths
    // D5 and D6 in 5J23.
    expectGroups(f, {{"5J01", {"A1@01", "A2@02"}, 1},
                     {"5J15", {"D3@01", "D4@02"}, 1},
                     {"5J17", {"A5@01", "A6@02"}, 1},
                     {"5J19", {"B6@01", "B5@02"}, 1},
                     {"5J21", {"C6@01", "C5@02"}, 1},
                     {"5J23", {"D5@01", "D6@02"}, 1}});
    EXPECT_EQ(f.messages.texts(), builtAll(kPlaces16 + kPlaces24));
    // Each group plays for two places, so the offsets rise by two up to 5J23=22 for places 23 and
    // 24.
    EXPECT_EQ(offsetRows(f),
              (QStringList{"5J03=2", "5J05=4", "5J07=6", "5J09=8", "5J11=10", "5J13=12", "5J15=14",
                           "5J17=16", "5J19=18", "5J21=20", "5J23=22"}));
}
