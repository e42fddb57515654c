/*
 * Builds group game tables with t24_spiele_erstellen in a temporary tournament folder and checks
 * the result code, the game table, the group list tt_ausw and the recorded messages. Each test
 * first saves participants to tt_alle, because the build is handed the folder and not a loaded
 * table, and afterwards reads the tables back from disk. A new TopFolder per case keeps rows and
 * messages of one case out of the next. The last tests start from an existing game table and make
 * the build fail, where the old file has to stay byte for byte.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "followup/top/group_build.h"
#include "prelim_fixture.h"

using followup::Schedule;
using followup::t24_spiele_erstellen;
using followup::TargetResult;

namespace {

// Participants of the group at the positions given, named "S<position>".
void seat(const store::WorkFolder& work, const QString& code, const QStringList& positions,
          bool identities = true, const QString& ageGroup = QStringLiteral("Jungen 15")) {
    // Loads, appends and saves on each call, so a second call adds to the rows already there;
    // ReadinessOfEachGame uses this to give two players different age groups.
    store::Table t = store::Table::load(work.tablePath(QStringLiteral("tt_alle")));
    for (const QString& pos : positions) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", code);
        t.setText(r, "lfdnr", pos);
        // The name comes from the position and not from the order of appending, so a test can tell
        // from the game table who got which seat.
        t.setText(r, "name", u'S' + pos);
        t.setText(r, "verein", QStringLiteral("TTC"));
        t.setText(r, "age_group", ageGroup);
        // Without identities both fields stay as appendBlank left them.
        if (identities) {
            t.setText(r, "player", u'P' + pos);
            t.setText(r, "internalnr", u'N' + pos);
        }
    }
    t.save();
}

// "round:a-b" per game in table order.
QStringList games(const store::Table& g) {
    // Besides collecting the games this checks that spiel counts up from 1 without gaps in table
    // order: row 0 holds game 1, row 5 holds game 6.
    QStringList out;
    for (int r = 0; r < g.recordCount(); ++r) {
        EXPECT_EQ(g.intOr0(r, "spiel"), r + 1);
        out << QStringLiteral("%1:%2-%3")
                   .arg(g.intOr0(r, "runde"))
                   .arg(g.intOr0(r, "nr_a"))
                   .arg(g.intOr0(r, "nr_b"));
    }
    return out;
}

}  // namespace

// An odd group plays the system of the next even size: three players get system 4, and their list
// is the one for four without the games of seat 4. So 1:1-4, 2:2-4 and 3:3-4 drop out and one game
// per round is left.
TEST(GroupBuild, GameTablesOfEverySize) {
    const struct {
        int players;
        Schedule schedule;
        QStringList games;
        // Expected both as the seats of the build result and as gr_sys in the group list, hence 4
        // and not 3 for three players.
        int grSys;
    } cases[] = {
        {4, Schedule::Normal, {"1:1-4", "1:2-3", "2:1-3", "2:2-4", "3:1-2", "3:3-4"}, 4},
        {3, Schedule::Normal, {"1:2-3", "2:1-3", "3:1-2"}, 4},
        {2, Schedule::Normal, {"1:1-2"}, 2},
        {8,
         Schedule::Ext,
         {"1:1-4", "1:2-3", "1:5-8", "1:6-7", "2:1-3", "2:2-4", "2:5-7", "2:6-8", "3:1-2", "3:3-4",
          "3:5-6", "3:7-8"},
         8},
    };
    for (const auto& c : cases) {
        TopFolder f;
        QStringList positions;
        // The leading zero makes text order and number order of the positions agree.
        for (int k = 1; k <= c.players; ++k)
            positions << QString::number(k).rightJustified(2, u'0');
        seat(f.work(), QStringLiteral("J15E"), positions);
        const followup::TargetBuild b = t24_spiele_erstellen(
            f.work(), QStringLiteral("J15E"), 4, c.schedule, f.messages, f.display.path());
        ASSERT_EQ(b.result, TargetResult::Built) << c.players;
        EXPECT_EQ(b.seats, c.grSys);
        const QStringList got = games(f.table(QStringLiteral("J15E")));
        // Eight players make 8*7/2 = 28 games. Each half of four has 6 games of its own, which
        // gives the 12 compared here; of the other 16, between the halves, only the number is
        // checked.
        if (c.players == 8) {
            // The games inside each half come first.
            EXPECT_EQ(got.mid(0, 12), c.games);
            EXPECT_EQ(got.size(), 28);
        } else {
            EXPECT_EQ(got, c.games) << c.players;
        }
        const store::Table ausw = f.table(QStringLiteral("tt_ausw"));
        ASSERT_EQ(ausw.recordCount(), 1);
        EXPECT_EQ(ausw.text(0, "gruppe"), QStringLiteral("J15E"));
        EXPECT_EQ(ausw.intOr0(0, "gr_sys"), c.grSys);
        // This is the 4 handed to the build as its third argument, not a value derived from the
        // group size.
        EXPECT_EQ(ausw.intOr0(0, "t2_5satz"), 4);
        // The whole list is compared, so a new group has to be built without a question or warning
        // before the success notice.
        EXPECT_EQ(f.messages.texts(),
                  QStringList{QStringLiteral("Spielfolgeablauf Gruppe: 'J15E'   erstellt.")});
        EXPECT_EQ(f.messages.last().title, QStringLiteral("ERLEDIGT !"));
        EXPECT_EQ(f.messages.last().icon, platform::Icon::Exclamation);
        // The name on the display starts with Ext_ for Schedule::Normal as well; three of the four
        // cases use that schedule.
        EXPECT_TRUE(QFile::exists(f.display.file(QStringLiteral("Ext_J15E.dbf"))));
    }
}

TEST(GroupBuild, OnePlayerIsNoGroup) {
    TopFolder f;
    seat(f.work(), QStringLiteral("J15E"), {QStringLiteral("01")});
    const followup::TargetBuild b = t24_spiele_erstellen(
        f.work(), QStringLiteral("J15E"), 3, Schedule::Normal, f.messages, f.display.path());
    // Too few players is a result of its own, distinct from Failed, and leaves neither a game
    // table nor a row in the group list behind.
    EXPECT_EQ(b.result, TargetResult::TooFew);
    EXPECT_FALSE(f.exists(QStringLiteral("J15E")));
    EXPECT_EQ(f.table(QStringLiteral("tt_ausw")).recordCount(), 0);
    ASSERT_EQ(f.messages.count(), 1);
    EXPECT_EQ(f.messages.last().text,
              QStringLiteral("J15E - Spieleliste konnte nicht erstellt werden !!\n\n"
                             "(vermutlich fehlt noch eine Auswertung.)"));
    EXPECT_EQ(f.messages.last().title, QStringLiteral("FEHLER:"));
    EXPECT_EQ(f.messages.last().icon, platform::Icon::Stop);
}

// Seats are given out in the order of lfdnr, not in table order and not by its value. In the first
// case the row appended second, position 01, gets seat 1; in the second case position 02 is
// missing, so position 03 moves up to seat 2.
TEST(GroupBuild, SeatsFollowThePositionText) {
    const struct {
        QStringList positions;
        QStringList seats;  // names on seats 1..n
    } cases[] = {
        {{"04", "01", "03", "02"}, {"S01", "S02", "S03", "S04"}},
        {{"01", "03", "04"}, {"S01", "S03", "S04"}},
    };
    for (const auto& c : cases) {
        TopFolder f;
        seat(f.work(), QStringLiteral("J15E"), c.positions);
        ASSERT_EQ(t24_spiele_erstellen(f.work(), QStringLiteral("J15E"), 3, Schedule::Normal,
                                       f.messages, f.display.path())
                      .result,
                  TargetResult::Built);
        const store::Table g = f.table(QStringLiteral("J15E"));
        // Seat numbers start at 1 and list indexes at 0, hence the -1 below. Every seat plays at
        // least once, so each entry gets filled, and a game against the unused seat 4 of a group
        // of three would point past the end.
        QStringList bySeat(c.seats.size());
        for (int r = 0; r < g.recordCount(); ++r) {
            bySeat[g.intOr0(r, "nr_a") - 1] = g.trimmed(r, "name_a");
            bySeat[g.intOr0(r, "nr_b") - 1] = g.trimmed(r, "name_b");
        }
        EXPECT_EQ(bySeat, c.seats);
    }
}

// The cases show ok as a sum: 1 when the players have identities, 2 when both share an age group.
// Full data gives 1+2 = 3, different age groups leave 1, missing identities leave 2. Two empty age
// groups do not count as shared, so the last case gives 0.
TEST(GroupBuild, ReadinessOfEachGame) {
    const struct {
        bool identities;
        const char* ageA;
        const char* ageB;
        int ok;
    } cases[] = {
        {true, "Jungen 15", "Jungen 15", 3},
        {true, "Jungen 15", "Jungen 13", 1},
        {false, "Jungen 15", "Jungen 15", 2},
        {false, "", "", 0},
    };
    for (const auto& c : cases) {
        TopFolder f;
        // Two calls, because seat() takes one age group for all the positions it is given.
        seat(f.work(), QStringLiteral("J15E"), {QStringLiteral("01")}, c.identities,
             QString::fromUtf8(c.ageA));
        seat(f.work(), QStringLiteral("J15E"), {QStringLiteral("02")}, c.identities,
             QString::fromUtf8(c.ageB));
        ASSERT_EQ(t24_spiele_erstellen(f.work(), QStringLiteral("J15E"), 3, Schedule::Normal,
                                       f.messages, f.display.path())
                      .result,
                  TargetResult::Built);
        EXPECT_EQ(f.table(QStringLiteral("J15E")).intOr0(0, "ok"), c.ok) << c.ageA << c.ageB;
    }
}

TEST(GroupBuild, ExistingGroupListRowKeepsItsOtherFields) {
    TopFolder f;
    seat(f.work(), QStringLiteral("J15E"), {QStringLiteral("01"), QStringLiteral("02")});
    // Only the list row exists beforehand, not the game table. The values set here differ from
    // what the build writes (gr_sys 6 against 2, t2_5satz 2 against 4), so an update that did not
    // happen would show.
    store::Table ausw = f.table(QStringLiteral("tt_ausw"));
    const int r = ausw.appendBlank();
    ausw.setText(r, "gruppe", QStringLiteral("J15E"));
    ausw.setLogical(r, "gr_sp", true);
    ausw.setLogical(r, "add", true);
    ausw.setText(r, "sort", QStringLiteral("ABC"));
    ausw.setLogical(r, "click_ball", true);
    ausw.setInteger(r, "gr_sys", 6);
    ausw.setInteger(r, "t2_5satz", 2);
    ausw.save();
    ASSERT_EQ(t24_spiele_erstellen(f.work(), QStringLiteral("J15E"), 4, Schedule::Normal,
                                   f.messages, f.display.path())
                  .result,
              TargetResult::Built);
    ausw = f.table(QStringLiteral("tt_ausw"));
    // Still one row: the build finds the row of the group and changes it instead of appending a
    // second.
    ASSERT_EQ(ausw.recordCount(), 1);
    EXPECT_TRUE(ausw.isTrue(0, "gr_sp"));
    EXPECT_TRUE(ausw.isTrue(0, "add"));
    EXPECT_EQ(ausw.text(0, "sort"), QStringLiteral("ABC"));
    EXPECT_TRUE(ausw.isTrue(0, "click_ball"));
    EXPECT_EQ(ausw.intOr0(0, "gr_sys"), 2);
    EXPECT_EQ(ausw.intOr0(0, "t2_5satz"), 4);
}

TEST(GroupBuild, MissingExtScheduleIsToldBeforeTheQuestion) {
    TopFolder f;
    seat(f.work(), QStringLiteral("J15E"), {QStringLiteral("01"), QStringLiteral("02")});
    // The first build leaves a game table behind, which is what makes the second one ask about
    // overwriting.
    ASSERT_EQ(t24_spiele_erstellen(f.work(), QStringLiteral("J15E"), 3, Schedule::Normal,
                                   f.messages, f.display.path())
                  .result,
              TargetResult::Built);
    ASSERT_TRUE(f.work().remove(QStringLiteral("EXT_2_20.SYS")));
    // Drops the success notice of the first build, so the count and the indexes below belong to
    // the second build alone.
    f.messages.clear();
    f.messages.script(platform::Answer::Yes);
    ASSERT_EQ(t24_spiele_erstellen(f.work(), QStringLiteral("J15E"), 3, Schedule::Ext, f.messages,
                                   f.display.path())
                  .result,
              TargetResult::Built);
    // The order matters: the user learns that the normal schedule will be used before deciding
    // whether to overwrite. The fallback still ends as Built, with the success notice last.
    ASSERT_EQ(f.messages.count(), 3);
    const QList<platform::Message>& m = f.messages.recorded();
    EXPECT_EQ(m[0].text, QStringLiteral("Spezial-System-File: 'Ext_2_20.sys'  fehlt !\n\n"
                                        "Gruppe wird mit normalem 'G_2_20er.sys'  erstellt !\n"
                                        "(nicht optimal, da übernommene Spiele jetzt nicht am "
                                        "Anfang stehen.)"));
    EXPECT_EQ(m[0].icon, platform::Icon::Stop);
    EXPECT_EQ(m[0].title, QString());
    EXPECT_EQ(m[1].text, QStringLiteral("ACHTUNG:\n\n\"J15E\"   schon vorhanden. Überschreiben ?"));
    EXPECT_EQ(m[1].title, QStringLiteral("ACHTUNG"));
    EXPECT_EQ(m[1].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(m[1].defaultButton, platform::Answer::Yes);
    EXPECT_EQ(m[1].icon, platform::Icon::Question);
    EXPECT_EQ(m[2].title, QStringLiteral("ERLEDIGT !"));
}

// A schedule without the rounds of the group's size no longer gives a table without games
// registered as built: the old table stays and nothing is registered.
TEST(GroupBuild, ScheduleWithoutTheSizeKeepsTheOldTable) {
    TopFolder f;
    seat(f.work(), QStringLiteral("J15E"),
         {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03")});
    // One blank row is enough for an old table, since only its bytes are compared later.
    store::Table old(f.work().tablePath(QStringLiteral("J15E")), tables::gameTable());
    old.appendBlank();
    old.save();
    const QByteArray before = bytesOf(f.work().tablePath(QStringLiteral("J15E")));
    store::Table g = store::Table::load(f.work().find(QStringLiteral("G_2_20ER.SYS")));
    for (int r = 0; r < g.recordCount(); ++r) {
        // Three players need system 4, so deleting its rows leaves this group without rounds while
        // the other sizes remain. text() keeps the padding, hence the blank before the 4.
        if (g.text(r, "system") == QStringLiteral(" 4")) g.setDeleted(r, true);
    }
    g.save();
    // Overwriting is agreed to, so the old table must survive because of the failed build and not
    // because of a refusal.
    f.messages.script(platform::Answer::Yes);
    const followup::TargetBuild b = t24_spiele_erstellen(
        f.work(), QStringLiteral("J15E"), 3, Schedule::Normal, f.messages, f.display.path());
    EXPECT_EQ(b.result, TargetResult::Failed);
    EXPECT_EQ(bytesOf(f.work().tablePath(QStringLiteral("J15E"))), before);
    EXPECT_EQ(f.table(QStringLiteral("tt_ausw")).recordCount(), 0);
    // All messages are searched, not just the last, so a success notice followed by an error would
    // fail as well.
    for (const QString& t : f.messages.texts())
        EXPECT_FALSE(t.contains(QStringLiteral("erstellt.")));
    EXPECT_TRUE(f.messages.last().text.startsWith(
        QStringLiteral("Spielfolge für Gruppe: 'J15E'  nicht erstellt !")));
}

// A group list that cannot be written: the new game table is taken back, the old one stays.
TEST(GroupBuild, GroupListThatCannotBeWrittenKeepsTheOldTable) {
    TopFolder f;
    seat(f.work(), QStringLiteral("J15E"), {QStringLiteral("01"), QStringLiteral("02")});
    store::Table old(f.work().tablePath(QStringLiteral("J15E")), tables::gameTable());
    old.appendBlank();
    old.save();
    const QByteArray before = bytesOf(f.work().tablePath(QStringLiteral("J15E")));
    // A folder takes the place of the file under the same name, so the group list can be neither
    // read nor written as a table.
    ASSERT_TRUE(f.work().remove(QStringLiteral("tt_ausw.dbf")));
    ASSERT_TRUE(QDir(f.work().dir()).mkdir(QStringLiteral("tt_ausw.dbf")));
    const followup::TargetBuild b = t24_spiele_erstellen(
        f.work(), QStringLiteral("J15E"), 3, Schedule::Normal, f.messages, f.display.path());
    EXPECT_EQ(b.result, TargetResult::Failed);
    // The same bytes show that the old table is back in full, not merely that some table of that
    // name exists.
    EXPECT_EQ(bytesOf(f.work().tablePath(QStringLiteral("J15E"))), before);
    for (const QString& t : f.messages.texts())
        EXPECT_FALSE(t.contains(QStringLiteral("erstellt.")));
    EXPECT_EQ(f.messages.last().icon, platform::Icon::Stop);
}
