/*
 * Checks how results of preliminary games reach a new group's table, from the bottom up. wandle
 * and mirroredSaetze turn single values round, carryResults works on a table in memory,
 * t16_uebernahme does the same for two tables on disk, and carryIntoGroup adds the closing
 * messages and the display copy. One rule runs through them: a result entered in the new group
 * itself stays, and its game number is reported. resultOf packs a row into one string, so one
 * comparison covers its result fields together.
 */
#include "followup/top/carry_over.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/strings.h"
#include "top_data_fixture.h"

namespace {

using followup::CarryCount;

// The four characters are two halves of two. wandle swaps the halves and turns a blank in front
// into a zero: "11 8" is 11 and blank 8, which gives "0811", while " 911" gives "11 9" because its
// blank ends up in the middle.
TEST(Wandle, MirrorsGameScoresAndMatchScores) {
    const struct {
        const char* in;
        const char* out;
    } scores[] = {
        {"11 8", "0811"},
        {" 911", "11 9"},
        {"1107", "0711"},
        {"0811", "1108"},
        {"1513", "1315"},
        {"    ", "    "},
        {"", "    "},
        // Not its own inverse: the mirrored form reads back with a leading zero.
        {"11 9", "0911"},
    };
    for (const auto& c : scores) {
        EXPECT_EQ(followup::wandle(QString::fromLatin1(c.in)), QString::fromLatin1(c.out))
            << '"' << c.in << '"';
    }
    // The tens digit is A's games won and the units digit B's, so 3 reads as 03, a 0:3 that turns
    // into 30.
    const struct {
        long long in;
        int out;
    } matches[] = {{31, 13}, {3, 30}, {30, 3}, {0, 0}, {32, 23}, {13, 31}};
    for (const auto& c : matches) EXPECT_EQ(followup::mirroredSaetze(c.in), c.out) << c.in;
}

// A target game's result in one line: SÄTZE, games won, match points, difference, game scores
// and "V" when carried over.
QString resultOf(const store::Table& t, int row) {
    // text keeps the blanks, so a score not entered shows as four spaces and " 911" stays distinct
    // from "0911".
    QStringList scores;
    for (int k = 1; k <= 4; ++k) scores << t.text(row, groupstage::gameFieldName(k));
    return QStringLiteral("%1 %2:%3 %4:%5 %6 [%7]%8")
        .arg(t.intOr0(row, u"SÄTZE"))
        .arg(t.intOr0(row, "satz_a"))
        .arg(t.intOr0(row, "satz_b"))
        .arg(t.intOr0(row, "punkt_a"))
        .arg(t.intOr0(row, "punkt_b"))
        .arg(t.intOr0(row, "satz_diff"))
        .arg(scores.join(u'|'))
        .arg(t.isTrue(row, "vorrunde") ? QStringLiteral(" V") : QString());
}

const QString kA = s("Anna Weiß"), kClubA = s("TTC Süd"), kB = s("Berta"), kClubB = s("SV Nord");
// k31 reads 11:8, 9:11, 11:7 and 11:5, three games to one, hence 31.
const QStringList k31 = {s("11 8"), s(" 911"), s("1107"), s("11 5")};

FixtureGame played(const QString& a, const QString& ca, const QString& b, const QString& cb,
                   int saetze, QStringList scores = k31, bool vorrunde = false) {
    return {a, ca, b, cb, saetze, std::move(scores), vorrunde};
}
// SÄTZE 0 without scores is a game not played yet.
FixtureGame open(const QString& a, const QString& ca, const QString& b, const QString& cb) {
    return {a, ca, b, cb, 0, {}, false};
}

TEST(CarryResults, PlayedGamesOnlyAndNeverOverAnOwnResult) {
    const QString unplayed = QStringLiteral("0 0:0 0:0 0 [    |    |    |    ]");
    // own lists game numbers, which count from 1. Mirroring turns the whole row: 31 with 3:1, 1:0
    // and 2 becomes 13 with 1:3, 0:1 and -2. A result carried earlier is recognised by vorrunde
    // and may be replaced, as 32 by 31 in one case; without that mark the target's result stays.
    const struct Case {
        const char* what;
        std::vector<FixtureGame> source, target;
        int carried;
        QList<int> own;
        QStringList after;  // every target row
    } cases[] = {
        {"same order: copied as it is",
         {played(kA, kClubA, kB, kClubB, 31)},
         {open(kA, kClubA, kB, kClubB)},
         1,
         {},
         {QStringLiteral("31 3:1 1:0 2 [11 8| 911|1107|11 5] V")}},
        {"reversed: mirrored",
         {played(kA, kClubA, kB, kClubB, 31)},
         {open(kB, kClubB, kA, kClubA)},
         1,
         {},
         {QStringLiteral("13 1:3 0:1 -2 [0811|11 9|0711|0511] V")}},
        {"reversed 3:0 arrives as 0:3",
         {played(kA, kClubA, kB, kClubB, 30, {s("11 8"), s("11 8"), s("11 8")})},
         {open(kB, kClubB, kA, kClubA)},
         1,
         {},
         {QStringLiteral("3 0:3 0:1 -3 [0811|0811|0811|    ] V")}},
        // Carrying an unplayed game marked it carried over and so kept a later result out of
        // the export.
        {"unplayed source game: not carried, not counted",
         {open(kA, kClubA, kB, kClubB)},
         {open(kA, kClubA, kB, kClubB)},
         0,
         {},
         {unplayed}},
        {"target with its own result: kept and named",
         {played(kA, kClubA, kB, kClubB, 31)},
         {played(kA, kClubA, kB, kClubB, 3, {s(" 811"), s(" 911"), s(" 711")})},
         0,
         {1},
         {QStringLiteral("3 0:3 0:1 -3 [ 811| 911| 711|    ]")}},
        {"reversed target with its own result: kept",
         {played(kA, kClubA, kB, kClubB, 31)},
         {open(kA, kClubA, kB, s("Fremd")), played(kB, kClubB, kA, kClubA, 30)},
         0,
         {2},
         {unplayed, QStringLiteral("30 3:0 1:0 3 [11 8| 911|1107|11 5]")}},
        {"a result carried earlier is carried again",
         {played(kA, kClubA, kB, kClubB, 31)},
         {played(kA, kClubA, kB, kClubB, 32, {s("11 1")}, true)},
         1,
         {},
         {QStringLiteral("31 3:1 1:0 2 [11 8| 911|1107|11 5] V")}},
        {"names and clubs trimmed; another club is another player",
         {played(QStringLiteral(" ") + kA, kClubA, kB, kClubB, 31),
          played(kA, kClubA, QStringLiteral("Carla"), kClubB, 31)},
         {open(kA, kClubA, kB, kClubB), open(kA, kClubA, QStringLiteral("Carla"), s("TTC Ost"))},
         1,
         {},
         {QStringLiteral("31 3:1 1:0 2 [11 8| 911|1107|11 5] V"), unplayed}},
        {"namesakes: the first game of the pair receives it",
         {played(kA, kClubA, kB, kClubB, 31)},
         {open(kA, kClubA, kB, kClubB), open(kA, kClubA, kB, kClubB)},
         1,
         {},
         {QStringLiteral("31 3:1 1:0 2 [11 8| 911|1107|11 5] V"), unplayed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder tmp;
        const store::Table source = writeGameTable(tmp, QStringLiteral("A"), c.source);
        store::Table target = writeGameTable(tmp, QStringLiteral("C"), c.target);
        const CarryCount count = followup::carryResults(target, source);
        EXPECT_EQ(count.carried, c.carried);
        EXPECT_EQ(count.ownResults, c.own);
        QStringList after;
        // The rows come from the table in memory, which carryResults changed directly; nothing is
        // reloaded here.
        for (int row = 0; row < target.recordCount(); ++row) after << resultOf(target, row);
        EXPECT_EQ(after, c.after);
    }
}

// The preliminary groups A and B and the new group C: C holds the A pair reversed, the B pair
// and one game of its own that was played already.
class Uebernahme : public ::testing::Test {
  protected:
    void SetUp() override {
        // Anna against Dora has no matching game in C and must leave no trace there.
        writeGameTable(tmp, QStringLiteral("A"),
                       {played(kA, kClubA, kB, kClubB, 31), open(kA, kClubA, s("Dora"), kClubB)});
        // Eva's game is free in C and takes the 30; Gabi's already holds 3 there and keeps it.
        writeGameTable(tmp, QStringLiteral("B"),
                       {played(s("Eva"), kClubA, s("Fenja"), kClubB, 30, {s("11 1")}),
                        played(s("Gabi"), kClubA, s("Hanna"), kClubB, 31)});
        writeGameTable(tmp, QStringLiteral("C"),
                       {open(kB, kClubB, kA, kClubA), open(s("Eva"), kClubA, s("Fenja"), kClubB),
                        played(s("Gabi"), kClubA, s("Hanna"), kClubB, 3, {s(" 511")})});
        ASSERT_TRUE(QDir().mkpath(display));
    }
    // Loads the file anew at each call, so the tests see what was saved and not a table still in
    // memory.
    store::Table c() const {
        return store::Table::load(tmp.folder().tablePath(QStringLiteral("C")));
    }

    // tmp must stand before display, whose initialiser calls tmp.file; members are initialised in
    // the order they are declared.
    TempFolder tmp;
    QString display = tmp.file(QStringLiteral("anzeige"));
};

TEST_F(Uebernahme, AddsUpOverBothPreliminaryGroups) {
    // One counter goes through both calls and each adds to it: one game from A and one from B make
    // 2. The blank in "C " must not keep the table from being found.
    CarryCount hf_anz;
    EXPECT_TRUE(
        followup::t16_uebernahme(tmp.folder(), QStringLiteral("C "), QStringLiteral("A"), hf_anz));
    EXPECT_TRUE(
        followup::t16_uebernahme(tmp.folder(), QStringLiteral("C"), QStringLiteral("B"), hf_anz));
    EXPECT_EQ(hf_anz.carried, 2);
    EXPECT_EQ(hf_anz.ownResults, QList<int>{3});
    const store::Table after = c();
    EXPECT_EQ(resultOf(after, 0), QStringLiteral("13 1:3 0:1 -2 [0811|11 9|0711|0511] V"));
    EXPECT_EQ(resultOf(after, 1), QStringLiteral("30 3:0 1:0 3 [11 1|    |    |    ] V"));
    EXPECT_EQ(resultOf(after, 2), QStringLiteral("3 0:3 0:1 -3 [ 511|    |    |    ]"));
}

TEST_F(Uebernahme, MissingOrDamagedTablesChangeNothing) {
    // D exists but is no table, so it is reported differently from a missing file: its message has
    // a title, and the null pointer in its case leaves the text unchecked.
    writeFile(tmp.file(QStringLiteral("D.dbf")), "no table");
    const struct {
        const char* neu;
        const char* alt;
        const char* text;
        const char* title;
    } cases[] = {
        {"X", "A", "FEHLER:  'X.DBF'  existiert nicht !", ""},
        {"C", "Y", "FEHLER:  'Y.DBF'  existiert nicht !", ""},
        {"C", "..\\A", "FEHLER:  '..\\A.DBF'  existiert nicht !", ""},
        {"C", "D", nullptr, "FEHLER:"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.alt);
        // Raw bytes are compared, so a change outside the records, such as in the header, would
        // show as well.
        const QByteArray before = readFile(tmp.file(QStringLiteral("C.dbf")));
        CarryCount hf_anz;
        const platform::Outcome run = followup::t16_uebernahme(
            tmp.folder(), QString::fromLatin1(k.neu), QString::fromLatin1(k.alt), hf_anz);
        EXPECT_FALSE(run.done);
        ASSERT_EQ(run.messages.size(), 1u);
        if (k.text) {
            EXPECT_EQ(run.messages[0].text, QString::fromLatin1(k.text));
        }
        EXPECT_EQ(run.messages[0].title, QString::fromLatin1(k.title));
        EXPECT_EQ(hf_anz.carried, 0);
        EXPECT_EQ(readFile(tmp.file(QStringLiteral("C.dbf"))), before);
    }
}

TEST_F(Uebernahme, ReportsPerNewGroupAndRefreshesItsDisplayCopy) {
    // Both sources share one message: the 2 is one game from A plus one from B, and Spiel 3 is the
    // Gabi game that C already had.
    const platform::Outcome run = followup::carryIntoGroup(
        tmp.folder(), QStringLiteral("C"), {QStringLiteral("A"), QStringLiteral("B")}, display);
    EXPECT_TRUE(run.done);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].text,
              s("Nach 'C'      2   Ergebnisse übernommen !\n\n"
                "Schiri-Zettel und Spiele-Liste können jetzt normal ausgedruckt werden !\n\n"
                "Nicht überschrieben (Ergebnis schon eingegeben):  Spiel 3"));
    EXPECT_EQ(run.messages[0].icon, platform::Icon::Exclamation);
    const store::Table shown = store::Table::load(display + QStringLiteral("/Ext_C.dbf"));
    EXPECT_EQ(resultOf(shown, 0), resultOf(c(), 0));
    EXPECT_TRUE(shown.isTrue(0, "vorrunde"));
}

TEST_F(Uebernahme, NamesEachMissingTableAndNoPairFound) {
    // Here A is the new group. Missing Z is reported without ending the run, and B is still
    // searched but shares no pair with A.
    const platform::Outcome partly = followup::carryIntoGroup(
        tmp.folder(), QStringLiteral("A"), {QStringLiteral("Z"), QStringLiteral("B")}, display);
    EXPECT_TRUE(partly.done);
    QStringList texts;
    for (const auto& m : partly.messages) texts << m.text;
    EXPECT_EQ(texts,
              QStringList({s("FEHLER:  'Z.DBF'  existiert nicht !"),
                           s("Keine Übereinstimmung der Paare für Gruppe: 'A'  gefunden !")}));
    EXPECT_EQ(partly.messages[1].icon, platform::Icon::None);

    // N is the new group and has no table, so the run is not done and no display copy appears.
    const platform::Outcome none = followup::carryIntoGroup(
        tmp.folder(), QStringLiteral("N"), {QStringLiteral("A"), QStringLiteral("B")}, display);
    EXPECT_FALSE(none.done);
    ASSERT_EQ(none.messages.size(), 2u);
    EXPECT_EQ(none.messages[1].text, s("FEHLER:  'N.DBF'  existiert nicht !"));
    EXPECT_FALSE(QFile::exists(display + QStringLiteral("/Ext_N.dbf")));
}

TEST(CarryMessages, WorkingCopyCountsWithoutAGroupName) {
    CarryCount three{3, {}};
    EXPECT_EQ(followup::workCopyCarryMessage(three).text, s("  3   Ergebnisse übernommen !"));
    // Kept games are listed even when nothing was carried, so this message joins both parts.
    EXPECT_EQ(followup::workCopyCarryMessage(CarryCount{0, {4, 7}}).text,
              s("Keine Übereinstimmung der Paare gefunden !\n\n"
                "Nicht überschrieben (Ergebnis schon eingegeben):  Spiel 4, 7"));
}

}  // namespace
