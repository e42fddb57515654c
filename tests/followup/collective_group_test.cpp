/*
 * Checks how the games of several groups are copied into one collective table under a ___ code,
 * and how the row of that code in tt_ausw is set up. The fixture writes two game tables and a
 * group list, build() runs the function on a list of box texts, and small helpers turn the
 * resulting tables into strings to compare. The state lives in the files of the temporary folder,
 * so a second build() in a test finds the code taken by the first.
 */
#include "followup/top/collective_group.h"

#include <gtest/gtest.h>

#include "support/strings.h"
#include "top_data_fixture.h"

namespace {

// tt_ausw with a row per code: winning games, seat count, and a sort text to see untouched.
void groupList(const TempFolder& tmp, const std::vector<std::pair<QString, int>>& rows) {
    // The table is made from its layout and not loaded, so a further call replaces the list that
    // SetUp wrote. Two tests use this to change the rows.
    store::Table ausw(tmp.folder().tablePath(QStringLiteral("tt_ausw")), tables::ttAusw());
    for (const auto& [code, sys] : rows) {
        const int r = ausw.appendBlank();
        ausw.setText(r, "gruppe", code);
        ausw.setInteger(r, "gr_sys", sys);
        ausw.setInteger(r, "t2_5satz", 4);
        ausw.setText(r, "sort", QStringLiteral("x"));
    }
    ausw.save();
}

// tt_ausw rows as "gruppe gr_sys t2_5satz locked sort".
QStringList groupRows(const TempFolder& tmp) {
    const store::Table t = store::Table::load(tmp.folder().tablePath(QStringLiteral("tt_ausw")));
    QStringList rows;
    for (int r = 0; r < t.recordCount(); ++r) {
        // An empty sort leaves the blank before it in place: a new collective row reads "___1 0 4
        // L " with a blank at the end.
        rows << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(t.trimmed(r, "gruppe"))
                    .arg(t.intOr0(r, "gr_sys"))
                    .arg(t.intOr0(r, "t2_5satz"))
                    .arg(t.isTrue(r, "gr_sp") ? QStringLiteral("L") : QStringLiteral("-"))
                    .arg(t.trimmed(r, "sort"));
    }
    return rows;
}

// The games of a collective table as "gruppe/spiel".
QStringList gamesOf(const TempFolder& tmp, const QString& code) {
    const store::Table t = store::Table::load(tmp.folder().tablePath(code));
    QStringList games;
    for (int r = 0; r < t.recordCount(); ++r) {
        games << t.trimmed(r, "gruppe") + u'/' + QString::number(t.intOr0(r, "spiel"));
    }
    return games;
}

QStringList textsOf(const platform::Outcome& o) {
    QStringList texts;
    for (const auto& m : o.messages) texts << m.text;
    return texts;
}

// 5J01 has one game and 5J03 two, so the copied list 5J01/1, 5J03/1, 5J03/2 shows both origin and
// order.
class Collective : public ::testing::Test {
  protected:
    void SetUp() override {
        const FixtureGame game{s("Anna"), s("TTC"), s("Berta"), s("SV"), 0, {}, false};
        writeGameTable(tmp, QStringLiteral("5J01"), {game});
        writeGameTable(tmp, QStringLiteral("5J03"), {game, game});
        groupList(tmp, {{QStringLiteral("5J01"), 2}, {QStringLiteral("5J03"), 2}});
    }
    // The 3 is the page's number of winning games. The rows of the group list carry 4, so a result
    // shows which of the two was taken.
    followup::CollectiveGroup build(const QStringList& boxes,
                                    const QString& fallback = QStringLiteral("___1")) {
        return followup::buildCollectiveGroup(tmp.folder(), boxes, fallback, 3);
    }

    TempFolder tmp;
    const QString done =
        s("Sammelgruppe für Schiri-Zettel ausdrucken erstellt !\n\n"
          "Gruppen-Name:  \"%1\"");
};

TEST_F(Collective, EachClickTakesTheNextCode) {
    // The blanks around the second code are dropped before the lookup, as the games of 5J03 do
    // arrive.
    const QStringList boxes = {QStringLiteral("5J01"), QStringLiteral(" 5J03 ")};
    const auto first = build(boxes);
    const auto second = build(boxes);
    EXPECT_EQ(first.code, QStringLiteral("___1"));
    EXPECT_EQ(second.code, QStringLiteral("___2"));
    EXPECT_EQ(textsOf(second.outcome), QStringList{done.arg(QStringLiteral("___2"))});
    EXPECT_EQ(second.outcome.messages[0].icon, platform::Icon::Exclamation);
    // Each copied game keeps naming its own group and game.
    const QStringList games = {"5J01/1", "5J03/1", "5J03/2"};
    EXPECT_EQ(gamesOf(tmp, QStringLiteral("___1")), games);
    EXPECT_EQ(gamesOf(tmp, QStringLiteral("___2")), games);
    // A new row gets 0 seats, the winning games of its source group, the lock and no sort text.
    // The rows of the source groups stay as they were.
    EXPECT_EQ(groupRows(tmp),
              QStringList({"5J01 2 4 - x", "5J03 2 4 - x", "___1 0 4 L ", "___2 0 4 L "}));
}

// An empty box, an unknown code and one with path characters get the same notice, and the
// remaining boxes are still worked through. The success message comes after the notices.
TEST_F(Collective, MissingGroupsAreNamedAndPassedOver) {
    const auto built = build({QStringLiteral("5J01"), QString(), QStringLiteral("5J05"),
                              QStringLiteral("..\\5J"), QStringLiteral("5J03")});
    EXPECT_EQ(textsOf(built.outcome),
              QStringList({s("ACHTUNG:\n\nGruppe:      nicht vorhanden !"),
                           s("ACHTUNG:\n\nGruppe:  5J05    nicht vorhanden !"),
                           s("ACHTUNG:\n\nGruppe:  ..\\5J    nicht vorhanden !"),
                           done.arg(QStringLiteral("___1"))}));
    EXPECT_EQ(built.outcome.messages[0].icon, platform::Icon::Stop);
    EXPECT_EQ(gamesOf(tmp, QStringLiteral("___1")), QStringList({"5J01/1", "5J03/1", "5J03/2"}));
}

// An empty table of a click that found nothing used up a code.
TEST_F(Collective, NothingFoundLeavesNoTableAndNoRow) {
    const auto built = build({QStringLiteral("5J05"), QStringLiteral("5J07")});
    EXPECT_FALSE(built.outcome.done);
    EXPECT_TRUE(built.code.isEmpty());
    EXPECT_EQ(built.outcome.messages.size(), 2u);
    EXPECT_FALSE(tmp.folder().tableExists(QStringLiteral("___1")));
    EXPECT_EQ(groupRows(tmp).size(), 2);
    // The click that found nothing took no code, so the next one still gets ___1.
    EXPECT_EQ(build({QStringLiteral("5J01")}).code, QStringLiteral("___1"));
}

// With all ten codes in use the fallback decides. Its table is replaced, so the old game is gone
// from ___2, while the other tables are left alone.
TEST_F(Collective, AllTenTakenReplacesTheButtonsOwnCode) {
    for (const char* code :
         {"___1", "___2", "___3", "___4", "___5", "___6", "___7", "___8", "___9", "___0"}) {
        writeGameTable(tmp, QString::fromLatin1(code),
                       {{s("Alt"), s("X"), s("Alt2"), s("X"), 0, {}, false}});
    }
    // The collective row exists already with a seat count of its own, which it keeps.
    groupList(
        tmp,
        {{QStringLiteral("5J01"), 2}, {QStringLiteral("5J03"), 2}, {QStringLiteral("___2"), 6}});
    const auto built = build({QStringLiteral("5J03")}, QStringLiteral("___2"));
    EXPECT_EQ(built.code, QStringLiteral("___2"));
    EXPECT_EQ(gamesOf(tmp, QStringLiteral("___2")), QStringList({"5J03/1", "5J03/2"}));
    // The old game still stands here under its table's own code, so ___1 was not touched.
    EXPECT_EQ(gamesOf(tmp, QStringLiteral("___1")), QStringList({"___1/1"}));
    // Seat count 6 and sort text x are kept, while the lock is new: groupList() does not set
    // gr_sp.
    EXPECT_EQ(groupRows(tmp).last(), QStringLiteral("___2 6 4 L x"));
}

TEST_F(Collective, WinningGamesOfTheLastGroupFound) {
    groupList(tmp, {{QStringLiteral("5J01"), 2}});
    // The last group found has no row: the page's winning games.
    EXPECT_EQ(build({QStringLiteral("5J01"), QStringLiteral("5J03")}).code, QStringLiteral("___1"));
    EXPECT_EQ(groupRows(tmp).last(), QStringLiteral("___1 0 3 L "));
    // In reverse order 5J01 is the last group found, and its row supplies 4 instead of the page's
    // 3.
    EXPECT_EQ(build({QStringLiteral("5J03"), QStringLiteral("5J01")}).code, QStringLiteral("___2"));
    EXPECT_EQ(groupRows(tmp).last(), QStringLiteral("___2 0 4 L "));
}

}  // namespace
