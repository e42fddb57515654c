/*
 * Runs the builders of three systems that form two or three final groups from the preliminary
 * groups J15A and J15B, then the carry-over of preliminary games into those groups. Each test
 * prepares a fresh folder with prelimsAB, hands the builder a page of group names, and compares
 * messages and stored tables with a case list. Order matters: the preliminary groups have to stand
 * before the build, and the carry-over needs the game tables that the build creates. Shortages of
 * players let a build run with messages, while a bad group name stops it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "followup/top/two_group_builders.h"
#include "top_fixture.h"

using followup::TopSystem;

namespace {

using Builder = followup::StageOutcome (*)(const followup::PageState&, followup::TopContext&);

// Ties a system to its builder and to the names of its final groups. The order of the names
// counts: the case lists below pair their entries with them by index, and the name checks call
// them Gruppe C, D and E in this order.
struct System {
    TopSystem id;
    Builder build;
    QStringList finals;
};
const System kEightEight{TopSystem::Top16_8_8, followup::t16_erstellen, {"J15C", "J15D"}};
const System kFourEightFour{
    TopSystem::Top16_4_8_4, followup::t16_484_erstellen, {"J15C", "J15D", "J15E"}};
const System kSixSix{TopSystem::Top12_6_6, followup::t12_erstellen, {"J15C", "J15D"}};

// The preliminary groups come first, so the first final name stands third on the page and is the
// one messages call 'Gruppe C'.
followup::PageState pageOf(const System& s) {
    return pageWith(s.id, QStringList{"J15A", "J15B"} + s.finals);
}

// Every pair meets once: 8 players give 28 games, 7 give 21, 4 give 6, and an empty group gives 0.
int gamesOf(int players) {
    return players * (players - 1) / 2;
}

const QString kDelivered =
    QStringLiteral("Die Vorrunden-Ergebnisse können jetzt übernommen werden !");

}  // namespace

// Each final group gets the places of A and B on the seats its system gives them; in D of TOP 16
// and TOP 12 the fuller group's players sit first, in 4-8-4 nothing is ever reordered.
TEST(TwoGroupBuild, FinalGroupsFromTheStandingsOfAAndB) {
    const struct {
        const char* what;
        const System& system;
        // Players put into A and into B, which may be fewer or more than the system has places
        // for.
        int a, b;
        // Messages about preliminary groups with too few players, expected ahead of those about
        // the built groups.
        QStringList shortage;
        // One list per final group, written as place@seat: "B5@01" is the fifth of B on seat 1. A
        // missing player leaves the seat open where nothing is reordered, as in "A7@01", "B7@03"
        // for 4-8-4 with seven in A.
        std::vector<QStringList> finals;
        // Written as group=offset, with no entry for the first final group. The numbers follow the
        // full sizes of the groups before, so 4-8-4 has 4 for J15D and 4 + 8 = 12 for J15E. They
        // stay put when players are missing: with A empty J15C has only four players, yet J15D
        // keeps 8.
        QStringList offsets;
    } cases[] = {
        {"8-8 full",
         kEightEight,
         8,
         8,
         {},
         {{"A1@01", "A2@02", "A3@03", "A4@04", "B1@05", "B2@06", "B3@07", "B4@08"},
          {"A5@01", "A6@02", "A7@03", "A8@04", "B5@05", "B6@06", "B7@07", "B8@08"}},
         {"J15D=8"}},
        {"8-8, A short",
         kEightEight,
         7,
         8,
         {"Nur  7 aktivierte Spieler in Gruppe: J15A"},
         {{"A1@01", "A2@02", "A3@03", "A4@04", "B1@05", "B2@06", "B3@07", "B4@08"},
          {"B5@01", "B6@02", "B7@03", "B8@04", "A5@05", "A6@06", "A7@07"}},
         {"J15D=8"}},
        {"8-8, B short",
         kEightEight,
         8,
         7,
         {"Nur  7 aktivierte Spieler in Gruppe: J15B"},
         {{"A1@01", "A2@02", "A3@03", "A4@04", "B1@05", "B2@06", "B3@07", "B4@08"},
          {"A5@01", "A6@02", "A7@03", "A8@04", "B5@05", "B6@06", "B7@07"}},
         {"J15D=8"}},
        {"8-8, the ninth places take no part",
         kEightEight,
         9,
         9,
         {},
         {{"A1@01", "A2@02", "A3@03", "A4@04", "B1@05", "B2@06", "B3@07", "B4@08"},
          {"A5@01", "A6@02", "A7@03", "A8@04", "B5@05", "B6@06", "B7@07", "B8@08"}},
         {"J15D=8"}},
        {"8-8, A without players",
         kEightEight,
         0,
         8,
         {"Keine aktivierten Spieler in Gruppe: J15A"},
         {{"B1@05", "B2@06", "B3@07", "B4@08"}, {"B5@01", "B6@02", "B7@03", "B8@04"}},
         {"J15D=8"}},
        {"4-8-4 full",
         kFourEightFour,
         8,
         8,
         {},
         {{"A1@01", "A2@02", "B1@03", "B2@04"},
          {"A3@01", "A4@02", "A5@03", "A6@04", "B3@05", "B4@06", "B5@07", "B6@08"},
          {"A7@01", "A8@02", "B7@03", "B8@04"}},
         {"J15D=4", "J15E=12"}},
        {"4-8-4, B fuller but never first",
         kFourEightFour,
         7,
         8,
         {"Nur  7 aktivierte Spieler in Gruppe: J15A"},
         {{"A1@01", "A2@02", "B1@03", "B2@04"},
          {"A3@01", "A4@02", "A5@03", "A6@04", "B3@05", "B4@06", "B5@07", "B6@08"},
          {"A7@01", "B7@03", "B8@04"}},
         {"J15D=4", "J15E=12"}},
        {"6-6 full",
         kSixSix,
         6,
         6,
         {},
         {{"A1@01", "A2@02", "A3@03", "B1@04", "B2@05", "B3@06"},
          {"A4@01", "A5@02", "A6@03", "B4@04", "B5@05", "B6@06"}},
         {"J15D=6"}},
        {"6-6, A short",
         kSixSix,
         5,
         6,
         {"Nur  5 aktivierte Spieler in Gruppe: J15A"},
         {{"A1@01", "A2@02", "A3@03", "B1@04", "B2@05", "B3@06"},
          {"B4@01", "B5@02", "B6@03", "A4@04", "A5@05"}},
         {"J15D=6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TopFolder f;
        prelimsAB(f, c.a, c.b);
        const followup::StageOutcome done = c.system.build(pageOf(c.system), f.ctx);
        ASSERT_TRUE(done.run);
        std::vector<ExpectedGroup> expected;
        for (std::size_t i = 0; i < c.finals.size(); ++i) {
            // The number of games follows the players really placed, not the seats: four from B on
            // seats 5 to 8 still make a group of 6 games.
            expected.push_back({c.system.finals[static_cast<int>(i)], c.finals[i],
                                gamesOf(static_cast<int>(c.finals[i].size()))});
        }
        expectGroups(f, expected);
        // Comparing the whole list fixes the order too: shortages first, then one message per
        // final group, then the closing one.
        QStringList messages = c.shortage + builtAll(c.system.finals);
        // Without players from a group nothing is carried over from it.
        if (c.a > 0) messages << kDelivered;
        EXPECT_EQ(f.messages.texts(), messages);
        EXPECT_EQ(offsetRows(f), c.offsets);
        // The group list reaches the display in every case, also when a group had nobody.
        EXPECT_TRUE(QFile::exists(f.display.file(QStringLiteral("Ext_tt_Ausw.dbf"))));
        const store::Table ausw = f.table(QStringLiteral("tt_ausw"));
        for (int r = 0; r < ausw.recordCount(); ++r) {
            // Rows of other groups in the list are passed over; the value below is expected of the
            // final groups only.
            if (c.system.finals.contains(ausw.trimmed(r, "gruppe"))) {
                EXPECT_EQ(ausw.intOr0(r, "t2_5satz"), 3);
            }
        }
    }
}

// A final group that gets fewer than two players is named with its "FEHLER:" message; what
// follows says that only the groups without such a message can take the preliminary results.
TEST(TwoGroupBuild, AFinalGroupThatCannotBeBuiltIsNotReportedAsReady) {
    const QString partly = QStringLiteral(
        "Bei Gruppen ohne Fehlermeldung können \n\ndie Vorrunden-Ergebnisse jetzt übernommen "
        "werden !");
    const struct {
        const System& system;
        // Chosen so that the first final group fills up and the later ones get nobody. In 8-8 with
        // 4 players each, J15C takes places 1 to 4 of both groups and nothing is left for J15D,
        // which starts at place 5. In 4-8-4 two players each are used up by J15C, in 6-6 three.
        int n;  // players in A and in B
        QStringList notBuilt;
    } cases[] = {
        {kEightEight, 4, {"J15D"}},
        {kFourEightFour, 2, {"J15D", "J15E"}},
        {kSixSix, 3, {"J15D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system.finals.join(u',').toStdString());
        TopFolder f;
        prelimsAB(f, c.n, c.n);
        // A group that fails does not stop the build: run stays true and the other groups are
        // still made.
        ASSERT_TRUE(c.system.build(pageOf(c.system), f.ctx).run);
        QStringList expected;
        // A and B are equally short, so both are named, A first.
        for (const char* group : {"J15A", "J15B"})
            expected
                << QStringLiteral("Nur  %1 aktivierte Spieler in Gruppe: %2").arg(c.n).arg(group);
        for (const QString& code : c.system.finals)
            expected << (c.notBuilt.contains(code) ? failed(code) : built(code));
        expected << partly;
        EXPECT_EQ(f.messages.texts(), expected);
        EXPECT_EQ(f.messages.last().icon, platform::Icon::Exclamation);
        // The failed group must not leave a game table behind.
        for (const QString& code : c.notBuilt) EXPECT_FALSE(f.exists(code)) << code.toStdString();
    }
}

// The rows freed at the start of a build are the first ones the next build takes again.
TEST(TwoGroupBuild, BuildingAgainKeepsOneRowPerPlayer) {
    for (const System* s : {&kEightEight, &kFourEightFour, &kSixSix}) {
        TopFolder f;
        // The number that fills A and B exactly, so every player also reaches a final group.
        const int n = s->id == TopSystem::Top12_6_6 ? 6 : 8;
        prelimsAB(f, n, n);
        s->build(pageOf(*s), f.ctx);
        const int rows = f.ttAlle().recordCount();
        // Each of the 2 * n players has one row in a preliminary group and one in a final group:
        // 32 rows for n = 8, 24 for n = 6.
        ASSERT_EQ(rows, 4 * n);
        std::map<QString, QStringList> before;
        for (const QString& g : s->finals) before[g] = members(f.ttAlle(), g);
        // Without this, first() below would return a message of the first build instead of the
        // overwrite question of the second.
        f.messages.clear();
        s->build(pageOf(*s), f.ctx);
        EXPECT_EQ(f.ttAlle().recordCount(), rows);
        for (const QString& g : s->finals) EXPECT_EQ(members(f.ttAlle(), g), before[g]);
        EXPECT_TRUE(f.messages.texts().first().contains(QStringLiteral("Überschreiben ?")));
    }
}

// Final-group names go through the one gate: reserved, refused and doubled names stop the
// build before anything changes.
TEST(TwoGroupBuild, FinalNamesPassTheGate) {
    const struct {
        const System& system;
        QStringList finals;
        // Only the beginning of the message, as the comparison uses startsWith. A name that
        // repeats a preliminary group gets another wording than one used twice among the final
        // groups.
        const char* message;
    } cases[] = {
        {kEightEight,
         {"___1", "J15D"},
         "Gruppe C:\n\n3 Unterstrich-Zeichen: '___1'  als Gruppenname intern reserviert !!"},
        {kSixSix,
         {"J15C", "ZEIT"},
         "Gruppe D:\n\nWort: 'ZEIT'  als Gruppenname wegen KO-File nicht erlaubt !!"},
        {kEightEight,
         {"J15C", "J15B"},
         "Gruppenname: 'J15B'  bei 'Gruppe D' steht schon bei 'Gruppe B'"},
        {kFourEightFour,
         {"J15C", "J15D", "J15C"},
         "Gruppenname: 'J15C'  doppelt vergeben  ('Gruppe C' und 'Gruppe E') !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TopFolder f;
        prelimsAB(f, 8, 8);
        // The bytes are taken after the preliminaries are set up and before the build, so any
        // write by the refused build shows up, even one that leaves the row count alone.
        const QByteArray participants = bytesOf(f.work().tablePath(QStringLiteral("tt_alle")));
        const QByteArray groups = bytesOf(f.work().tablePath(QStringLiteral("tt_ausw")));
        // pageOf would fill in the valid names of the system, so the page is put together here
        // with the names under test.
        const followup::StageOutcome done =
            c.system.build(pageWith(c.system.id, QStringList{"J15A", "J15B"} + c.finals), f.ctx);
        EXPECT_FALSE(done.run);
        ASSERT_EQ(f.messages.count(), 1);
        EXPECT_TRUE(f.messages.last().text.startsWith(QString::fromUtf8(c.message)))
            << f.messages.last().text.toStdString();
        EXPECT_EQ(bytesOf(f.work().tablePath(QStringLiteral("tt_alle"))), participants);
        EXPECT_EQ(bytesOf(f.work().tablePath(QStringLiteral("tt_ausw"))), groups);
        // The valid names in a case get no table either: one bad name holds back the whole build.
        EXPECT_FALSE(f.exists(QStringLiteral("J15C")));
        EXPECT_FALSE(f.exists(QStringLiteral("J15D")));
        EXPECT_FALSE(f.exists(QStringLiteral("Platz_Top16_24")));
    }
}

// With full groups each final group receives the games its players from A and from B played
// among themselves, and the schedule has put exactly these games into its first rounds.
TEST(TwoGroupCarryOver, TheGamesAmongPlayersOfOneGroupComeOverIntoTheFirstRounds) {
    const struct {
        const System& system;
        int n;
        // Only games between players from the same preliminary group count. In 8-8 a final group
        // has four from A and four from B, each four with 6 games among them, so 12. Two and two
        // give 1 + 1 = 2, three and three give 3 + 3 = 6.
        std::vector<int> carried;                  // per final group
        // Keyed by round; the values add up to the carried total. Four players fill a round with
        // two games, so two fours give 4 games in each of rounds 1 to 3. Three players can play
        // only one at a time, so 6-6 has 2 per round.
        std::vector<std::map<int, int>> perRound;  // carried games per round
    } cases[] = {
        {kEightEight, 8, {12, 12}, {{{1, 4}, {2, 4}, {3, 4}}, {{1, 4}, {2, 4}, {3, 4}}}},
        {kFourEightFour, 8, {2, 12, 2}, {{{1, 2}}, {{1, 4}, {2, 4}, {3, 4}}, {{1, 2}}}},
        {kSixSix, 6, {6, 6}, {{{1, 2}, {2, 2}, {3, 2}}, {{1, 2}, {2, 2}, {3, 2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system.finals.join(u',').toStdString());
        TopFolder f;
        prelimsAB(f, c.n, c.n);
        const followup::PageState page = pageOf(c.system);
        const followup::SystemDef& def = followup::systemDef(c.system.id);
        EXPECT_FALSE(followup::anyFinalGameTable(def, page, f.work()));
        c.system.build(page, f.ctx);
        EXPECT_TRUE(followup::anyFinalGameTable(def, page, f.work()));

        const std::vector<platform::Message> told =
            followup::carryOverFinalGroups(def, page, f.ctx);
        // The loop indexes told by final group, so a different number of messages has to end the
        // test here.
        ASSERT_EQ(told.size(), c.carried.size());
        for (std::size_t i = 0; i < c.carried.size(); ++i) {
            const QString code = c.system.finals[static_cast<int>(i)];
            // The count is padded to a width of three, so 2 appears with two spaces before it and
            // 12 with one, on top of the fixed spaces.
            EXPECT_EQ(told[i].text,
                      QStringLiteral("Nach '%1'    %2   Ergebnisse übernommen !\n\nSchiri-Zettel "
                                     "und Spiele-Liste können jetzt normal ausgedruckt werden !")
                          .arg(code)
                          .arg(c.carried[i], 3));
            EXPECT_EQ(told[i].icon, platform::Icon::Exclamation);
            const store::Table games = f.table(code);
            std::map<int, int> rounds;
            for (int r = 0; r < games.recordCount(); ++r) {
                if (games.isTrue(r, "vorrunde"))
                    ++rounds[static_cast<int>(games.intOr0(r, "runde"))];
            }
            // Comparing whole maps also catches a carried game in a later round, since it would
            // add a key.
            EXPECT_EQ(rounds, c.perRound[i]) << code.toStdString();
            // The display copy holds the carried results.
            EXPECT_EQ(
                bytesOf(f.display.file(QStringLiteral("Ext_") + code + QStringLiteral(".dbf"))),
                bytesOf(f.work().tablePath(code)));
        }
    }
}

// Before the build the final groups have no game table: each of the two runs names it.
TEST(TwoGroupCarryOver, BeforeTheBuildEachMissingTableIsNamed) {
    TopFolder f;
    prelimsAB(f, 8, 8);
    const std::vector<platform::Message> told = followup::carryOverFinalGroups(
        followup::systemDef(TopSystem::Top16_8_8), pageOf(kEightEight), f.ctx);
    QStringList texts;
    for (const platform::Message& m : told) texts << m.text;
    // Two final groups and two runs make four messages, ordered by group: both runs for J15C come
    // before J15D, and a missing table does not keep the next group from being tried.
    EXPECT_EQ(texts, (QStringList{"FEHLER:  'J15C.DBF'  existiert nicht !",
                                  "FEHLER:  'J15C.DBF'  existiert nicht !",
                                  "FEHLER:  'J15D.DBF'  existiert nicht !",
                                  "FEHLER:  'J15D.DBF'  existiert nicht !"}));
    // With no game table to read, no display copy may appear either.
    EXPECT_FALSE(QFile::exists(f.display.file(QStringLiteral("Ext_J15C.dbf"))));
}
