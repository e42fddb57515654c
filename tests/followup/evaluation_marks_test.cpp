#include <gtest/gtest.h>

#include "followup/top/evaluation_marks.h"
#include "prelim_fixture.h"

namespace {

QString firstPlace(const TopFolder& f, const QString& code) {
    return f.table(QStringLiteral("ENDE_") + code).trimmed(0, "name_a");
}

// Writes a name over place 1 of the standings, so that a new evaluation shows.
void scribble(const TopFolder& f, const QString& code) {
    store::Table ende = f.table(QStringLiteral("ENDE_") + code);
    ende.setText(0, "name_a", QStringLiteral("stale"));
    ende.save();
}

}  // namespace

TEST(EvaluationMarks, EvaluatesAgainOnlyWhenTheGamesChanged) {
    TopFolder f;
    makePrelim(f.work(), f.display.path(), QStringLiteral("J15A"), 4, QStringLiteral("A"));
    followup::EvaluationMarks& marks = f.marks;

    EXPECT_FALSE(marks.evaluate(f.work(), QStringLiteral("J15A")).failed);
    EXPECT_TRUE(marks.isMarked(QStringLiteral("J15A")));
    EXPECT_EQ(firstPlace(f, QStringLiteral("J15A")), QStringLiteral("A1"));

    // Unchanged games: the mark holds, nothing is evaluated.
    scribble(f, QStringLiteral("J15A"));
    marks.evaluate(f.work(), QStringLiteral(" J15A "));
    EXPECT_EQ(firstPlace(f, QStringLiteral("J15A")), QStringLiteral("stale"));

    // A corrected result: evaluated again, A2 now first.
    turnGame(f.work(), QStringLiteral("J15A"), 1, 2);
    marks.evaluate(f.work(), QStringLiteral("J15A"));
    EXPECT_EQ(firstPlace(f, QStringLiteral("J15A")), QStringLiteral("A2"));

    // Standings deleted: written again although the games are the same.
    ASSERT_TRUE(f.work().removeTable(QStringLiteral("ENDE_J15A")));
    marks.evaluate(f.work(), QStringLiteral("J15A"));
    EXPECT_TRUE(f.exists(QStringLiteral("ENDE_J15A")));

    // The selector's reset: everything counts as not evaluated.
    scribble(f, QStringLiteral("J15A"));
    marks.resetAll();
    EXPECT_FALSE(marks.isMarked(QStringLiteral("J15A")));
    marks.evaluate(f.work(), QStringLiteral("J15A"));
    EXPECT_EQ(firstPlace(f, QStringLiteral("J15A")), QStringLiteral("A2"));
}

// The program's one set of marks serves every tournament folder it works in: a group of the
// same code with the same games in another folder is a group of its own.
TEST(EvaluationMarks, AGroupOfAnotherFolderIsEvaluatedOnItsOwn) {
    TopFolder first, second;
    for (TopFolder* f : {&first, &second})
        makePrelim(f->work(), f->display.path(), QStringLiteral("J15A"), 4, QStringLiteral("A"));
    followup::EvaluationMarks marks;
    marks.evaluate(first.work(), QStringLiteral("J15A"));
    scribble(second, QStringLiteral("J15A"));
    marks.evaluate(second.work(), QStringLiteral("J15A"));
    EXPECT_EQ(firstPlace(second, QStringLiteral("J15A")), QStringLiteral("A1"));
}

TEST(EvaluationMarks, GroupsOutsideTheListOrWithoutTableAreLeftAlone) {
    TopFolder f;
    makePrelim(f.work(), f.display.path(), QStringLiteral("J15A"), 4, QStringLiteral("A"));
    // Not in the group list.
    addPrelimPlayers(f.work(), QStringLiteral("J15X"), 2, QStringLiteral("X"));
    ASSERT_TRUE(groups::spiele_liste1(f.work(), QStringLiteral("J15X"),
                                      QStringLiteral("G_2_20ER.SYS"), false, f.display.path())
                    .built());
    const followup::Evaluation x = f.marks.evaluate(f.work(), QStringLiteral("J15X"));
    EXPECT_FALSE(x.failed);
    EXPECT_FALSE(f.exists(QStringLiteral("ENDE_J15X")));
    EXPECT_FALSE(f.marks.isMarked(QStringLiteral("J15X")));
    // Listed, but the game table is gone.
    ASSERT_TRUE(f.work().removeTable(QStringLiteral("J15A")));
    ASSERT_TRUE(f.work().removeTable(QStringLiteral("ENDE_J15A")));
    EXPECT_FALSE(f.marks.evaluate(f.work(), QStringLiteral("J15A")).failed);
    EXPECT_FALSE(f.exists(QStringLiteral("ENDE_J15A")));
}

TEST(EvaluationMarks, DamagedGameTableIsNamed) {
    TopFolder f;
    makePrelim(f.work(), f.display.path(), QStringLiteral("J15A"), 4, QStringLiteral("A"));
    writeFile(f.work().tablePath(QStringLiteral("J15A")), QByteArray("not a table"));
    const followup::Evaluation e = f.marks.evaluate(f.work(), QStringLiteral("J15A"));
    EXPECT_TRUE(e.failed);
    ASSERT_FALSE(e.messages.empty());
    EXPECT_TRUE(e.messages[0].text.contains(QStringLiteral("J15A")))
        << e.messages[0].text.toStdString();
}

TEST(EvaluationMarks, Completeness) {
    TopFolder f;
    EXPECT_EQ(followup::groupComplete(f.work(), QStringLiteral("J15A")), std::nullopt);
    addPrelimPlayers(f.work(), QStringLiteral("J15A"), 3, QStringLiteral("A"));
    ASSERT_TRUE(groups::spiele_liste1(f.work(), QStringLiteral("J15A"),
                                      QStringLiteral("G_2_20ER.SYS"), false, f.display.path())
                    .built());
    EXPECT_EQ(followup::groupComplete(f.work(), QStringLiteral("J15A")), false);
    playGroup(f.work(), QStringLiteral("J15A"));
    EXPECT_EQ(followup::groupComplete(f.work(), QStringLiteral("J15A")), true);
}

// The groups of one run share one reading of the group list: each is evaluated as it is alone,
// and the list is not read again for the next group.
TEST(EvaluationMarks, GroupsOfOneRunShareOneReadingOfTheGroupList) {
    TopFolder f;
    makePrelim(f.work(), f.display.path(), QStringLiteral("J15A"), 4, QStringLiteral("A"));
    makePrelim(f.work(), f.display.path(), QStringLiteral("J15B"), 3, QStringLiteral("B"));
    scribble(f, QStringLiteral("J15A"));
    scribble(f, QStringLiteral("J15B"));
    followup::GroupListRead list;
    EXPECT_FALSE(f.marks.evaluate(f.work(), QStringLiteral("J15A"), &list).failed);
    const QString ausw = f.work().find(QStringLiteral("tt_ausw.dbf"));
    ASSERT_FALSE(ausw.isEmpty());
    writeFile(ausw, QByteArray("not a table"));
    EXPECT_FALSE(f.marks.evaluate(f.work(), QStringLiteral(" J15B "), &list).failed);
    EXPECT_EQ(firstPlace(f, QStringLiteral("J15A")), QStringLiteral("A1"));
    EXPECT_EQ(firstPlace(f, QStringLiteral("J15B")), QStringLiteral("B1"));
    // On its own, an evaluation reads the list now.
    f.marks.resetAll();
    EXPECT_TRUE(f.marks.evaluate(f.work(), QStringLiteral("J15B")).failed);
}
