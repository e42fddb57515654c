/*
 * Exercises GroupStageState on real tables in a temporary folder, with the callback for display
 * copies replaced by one that notes the group codes. Tests write tt_ausw and the game tables
 * first, call x_init to build the group lists, then load a group by its index in aTT_ausw. From
 * there they call games, commit scores, search pairings or route scanned sheets. Results are read
 * from the returned outcome, from the noted copies and from the tables loaded again from disk.
 * Grid rows and table records are separate numberings, because games of locked players are left
 * out of the grid.
 */
#include "groupstage/group_stage_state.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "game_table_fixture.h"
#include "group_list_fixture.h"
#include "groups/tournament_folder.h"
#include "store/session.h"

using groupstage::GameChange;
using groupstage::GroupStageState;
using groupstage::LoadOutcome;
using groupstage::PairingChoice;
using groupstage::ScanRoute;
using groupstage::TypedOutcome;

namespace {

// A tournament folder with groups in tt_ausw and the state over it, without any window. The
// display copies are noted instead of made.
class GroupStage : public ::testing::Test {
  protected:
    // The callback appends to copies through this, so a test can tell from the list how often a
    // copy was asked for and for which group. Tests clear it after loading, since a load asks for
    // a copy as well.
    GroupStage()
        : session(tournament.folder()),
          state(session, QStringLiteral("BAR-CODE"),
                [this](const QString& group) { copies << group; }) {}

    void listGroup(const QString& code, int winningGames = 3, bool locked = false,
                   bool clickBall = false) {
        listTournamentGroup(tournament, code, winningGames, locked, clickBall);
    }
    // A listed group of four open games 1-2, 3-4, 1-3, 2-4.
    void fourGames(const QString& code) {
        listGroup(code);
        FixtureGroup g(tournament.tmp, code);
        g.open(1, 2);
        g.open(3, 4);
        g.open(1, 3);
        g.open(2, 4);
        g.save();
    }
    // Position in the full list of unlocked groups, or -1 for a code that is not listed. The index
    // holds until the next x_init, which builds the list anew.
    int indexOf(const QString& code) const {
        const auto& rows = state.aTT_ausw();
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (rows[i].gruppe == code) return i;
        }
        return -1;
    }
    LoadOutcome load(const QString& code) { return state.loadGroup(indexOf(code)); }
    // Reads the file separately from the table the state has open, so a change shows here once it
    // has been saved.
    store::Table onDisk(const QString& code) {
        return store::Table::load(tournament.folder().find(code + QStringLiteral(".dbf")));
    }
    QStringList codes(const std::vector<groupstage::GroupListRow>& rows) const {
        QStringList out;
        for (const auto& r : rows) out << r.gruppe;
        return out;
    }

    // Members are constructed in this order: the session needs the folder, and the state needs the
    // session and a callback whose target, copies, should already exist.
    TournamentFolder tournament;
    store::Session session;
    QStringList copies;
    GroupStageState state;
};

// The groups are entered out of order to show the sorting: Ä1 comes next to A1 and before M13. B1
// is missing because it is locked, while Z9 stays listed although its table is absent and is
// reported as a problem.
TEST_F(GroupStage, ListsHoldTheUnlockedGroupsInGermanOrderWithTheirMarks) {
    listGroup(QStringLiteral("M13"), 3);
    listGroup(QStringLiteral("Ä1"), 2, false, true);
    listGroup(QStringLiteral("B1"), 5, true);
    listGroup(QStringLiteral("A1"), 4);
    listGroup(QStringLiteral("Z9"));
    FixtureGroup done(tournament.tmp, QStringLiteral("A1"));
    done.score(1, 2, 4, 0);
    done.save();
    FixtureGroup open(tournament.tmp, QStringLiteral("M13"));
    open.open(1, 2);
    open.save();
    FixtureGroup empty(tournament.tmp, QStringLiteral("Ä1"));
    empty.save();

    const auto rebuilt = state.x_init(false);
    EXPECT_EQ(codes(state.aTT_ausw()), (QStringList{"A1", "Ä1", "M13", "Z9"}));
    EXPECT_EQ(rebuilt.problems,
              QStringList{"Z9.dbf   fehlt !!  (Spielfolgeablauf eventuell neu erstellen.)"});
    EXPECT_TRUE(rebuilt.unloaded);
    EXPECT_EQ(state.heading(), QStringLiteral("___"));
    QStringList marks;
    for (const auto& r : state.aTT_ausw()) marks << r.mark;
    EXPECT_EQ(marks, (QStringList{"^", "^", " ", " "})) << "a table without games is complete";
    EXPECT_EQ(state.aTT_ausw()[1].t2_5satz, 2);
    EXPECT_TRUE(state.aTT_ausw()[1].click_ball);
    // The mark sits in the sixth column: the two characters of A1, three blanks, then the mark.
    // With a blank as mark the text has the same width.
    EXPECT_EQ(groupstage::groupListText(state.aTT_ausw()[0]), QStringLiteral("A1   ^"));
}

// Once the last group is locked the rebuilt list is empty, but the rebuild does not unload: the
// heading still names A and the result says so.
TEST_F(GroupStage, WithoutUnlockedGroupsTheLoadedGroupStays) {
    fourGames(QStringLiteral("A"));
    state.x_init(false);
    ASSERT_TRUE(load(QStringLiteral("A")).loaded());
    store::Table t = tournament.load(QStringLiteral("tt_ausw.dbf"));
    t.setLogical(0, "gr_sp", true);
    t.save();
    const auto rebuilt = state.x_init(false);
    EXPECT_FALSE(rebuilt.unloaded);
    EXPECT_TRUE(state.aTT_ausw().empty());
    EXPECT_EQ(state.heading(), QStringLiteral("A"));
}

// Split: the first half in List1, the rest (an odd count's extra group too) in List4.
TEST_F(GroupStage, SplitGivesTheSecondListTheRest) {
    const QStringList all = {"A", "B", "C", "D", "E"};
    for (const QString& c : all) listGroup(c);
    struct Case {
        bool split;
        QStringList first, second;
    };
    // Five groups split into 5 / 2 = 2 and 3. Index 2 is then row 0 of the second list and index 4
    // is row 2; without a split the second list is empty and index and row agree.
    for (const Case& c : {Case{false, all, {}}, Case{true, {"A", "B"}, {"C", "D", "E"}}}) {
        state.x_init(c.split);
        EXPECT_EQ(codes(state.aTT_ausw1()), c.first) << c.split;
        EXPECT_EQ(codes(state.aTT_ausw2()), c.second) << c.split;
        EXPECT_EQ(codes(state.aTT_ausw()), all) << "the other pages list every group";
        for (int i = 0; i < all.size(); ++i) {
            const auto [second, row] = state.listPlace(i);
            EXPECT_EQ(state.listIndex(row, second), i) << c.split << " " << i;
            EXPECT_EQ(second, i >= c.first.size());
        }
    }
    // The split of the last case is still in force here. The second list has rows 0 to 2, so row 3
    // lies just past its end, and -1 stands for no row chosen.
    EXPECT_EQ(state.listIndex(-1, false), -1);
    EXPECT_EQ(state.listIndex(3, true), -1) << "List4 holds three groups";
}

TEST_F(GroupStage, LoadingTakesTheOpenGamesAndPutsTheCursorOnTheFirstWithoutResult) {
    listGroup(QStringLiteral("A"), 4, false, true);
    FixtureGroup g(tournament.tmp, QStringLiteral("A"));
    g.score(1, 2, 4, 1);
    g.open(3, 4);  // locked below
    g.score(1, 3, 0, 4);
    g.open(2, 4);
    g.open(1, 4);
    g.lockPlayer(3);
    g.table().setLogical(4, "m_satz", true);  // called at an earlier load
    g.save();
    state.x_init(false);
    // A leftover input group, to show that loading replaces it with the loaded code.
    state.set_gru_input(QStringLiteral("X"));

    const LoadOutcome out = load(QStringLiteral("A"));
    EXPECT_EQ(out.kind, LoadOutcome::Kind::Loaded);
    // Player 3 takes part in records 1 and 2, so these drop out and grid rows 0, 1, 2 stand for
    // records 0, 3, 4. Record 0 has a result, which puts the cursor on grid row 1, the game in
    // record 3.
    EXPECT_EQ(state.records(), (std::vector<int>{0, 3, 4})) << "games of a locked player left out";
    EXPECT_EQ(out.cursor, 1);
    EXPECT_EQ(state.heading(), QStringLiteral("A"));
    EXPECT_EQ(state.gru_input(), QStringLiteral("A"));
    EXPECT_EQ(state.e2_5satz(), 4);
    EXPECT_TRUE(state.click_ball());
    EXPECT_TRUE(state.groupLoaded());
    EXPECT_FALSE(onDisk(QStringLiteral("A")).isTrue(4, "m_satz")) << "every load starts uncalled";
    EXPECT_EQ(copies, QStringList{"A"});
}

// With no game left to enter, the search for an open one falls back to row 0. A cursor of 0
// therefore does not prove that the first game is open.
TEST_F(GroupStage, LoadingWhenEveryGameHasAResultPutsTheCursorOnTheFirst) {
    listGroup(QStringLiteral("A"));
    FixtureGroup g(tournament.tmp, QStringLiteral("A"));
    g.score(1, 2, 3, 0);
    g.score(3, 4, 3, 1);
    g.save();
    state.x_init(false);
    EXPECT_EQ(load(QStringLiteral("A")).cursor, 0);
    EXPECT_EQ(state.firstOpenGame(), 0);
}

// Three ways to end without games. A has a table whose one game is locked, so its heading is set
// but the grid stays empty. B is listed without a table, which leaves no heading and no open
// table. Index 7 lies beyond the two listed groups.
TEST_F(GroupStage, LoadingAGroupWithoutGamesToPlayOrWithoutTable) {
    listGroup(QStringLiteral("A"));
    listGroup(QStringLiteral("B"));
    FixtureGroup g(tournament.tmp, QStringLiteral("A"));
    g.open(1, 2);
    g.lockPlayer(1);
    g.save();
    state.x_init(false);

    EXPECT_EQ(load(QStringLiteral("A")).kind, LoadOutcome::Kind::NoUnlockedGames);
    EXPECT_TRUE(state.records().empty());
    EXPECT_EQ(state.heading(), QStringLiteral("A"));

    EXPECT_EQ(load(QStringLiteral("B")).kind, LoadOutcome::Kind::TableMissing);
    EXPECT_EQ(state.heading(), QString());
    EXPECT_EQ(state.gameTable(), nullptr);
    EXPECT_EQ(state.loadGroup(7).kind, LoadOutcome::Kind::NotListed);
}

TEST_F(GroupStage, CallingMarksOnlyOpenGamesAndPaintsThePlayersInPlay) {
    listGroup(QStringLiteral("A"));
    FixtureGroup g(tournament.tmp, QStringLiteral("A"));
    g.open(3, 7);
    g.open(7, 9);
    g.open(3, 9);
    g.open(7, 1);
    g.score(3, 1, 3, 0);
    g.save();
    state.x_init(false);
    load(QStringLiteral("A"));
    copies.clear();

    // The marking is an optional: no value means the grid can stay as it is, a value holds one
    // pair of flags for the two players of each row.
    EXPECT_FALSE(state.inPlayMarking()) << "nothing to repaint while no game is called";
    EXPECT_FALSE(state.toggleCalled(4)) << "a game with a result is not called";
    ASSERT_TRUE(state.toggleCalled(0));
    ASSERT_TRUE(state.toggleCalled(1));
    // Games 0 and 1 are called, then game 0 is called off. Each of the three switches saves the
    // table and asks for a copy, which makes three entries for A.
    const std::optional<GameChange> off = state.toggleCalled(0);
    ASSERT_TRUE(off);
    EXPECT_TRUE(off->written);
    EXPECT_EQ(copies, (QStringList{"A", "A", "A"}));
    const store::Table disk = onDisk(QStringLiteral("A"));
    EXPECT_FALSE(disk.isTrue(0, "m_satz"));
    EXPECT_TRUE(disk.isTrue(1, "m_satz"));

    const auto marks = state.inPlayMarking();
    ASSERT_TRUE(marks);
    using Row = std::array<bool, 2>;
    // Only game 1 (7 against 9) is still called, so 7 and 9 are in play. Row 0 is 3 against 7 and
    // gives false, true; row 2 is 3 against 9 and gives the same; row 3 is 7 against 1 and gives
    // true, false. Row 4 has a result and neither player of it is in play.
    EXPECT_EQ(*marks,
              (std::vector<Row>{
                  {false, true}, {true, true}, {false, true}, {true, false}, {false, false}}))
        << "player 7 stays red in every open game, player 3 goes back to black";
    // Now no game is called. The state remembers that a marking was shown, hands out one more set
    // of flags to clear it, and then returns no value again.
    ASSERT_TRUE(state.toggleCalled(1));
    const auto cleared = state.inPlayMarking();
    ASSERT_TRUE(cleared) << "switching the marking off repaints once";
    EXPECT_EQ(cleared->size(), 5U);
    EXPECT_FALSE(state.inPlayMarking());
}

TEST_F(GroupStage, ATypedScoreIsSavedCopiedAndTakesTheCall) {
    fourGames(QStringLiteral("A"));
    state.x_init(false);
    load(QStringLiteral("A"));
    ASSERT_TRUE(state.toggleCalled(0));
    copies.clear();

    // Writing the score also withdraws the call of that game, so both changes reach the disk with
    // one save and one copy.
    const GameChange written = state.commitScore(0, 31);
    EXPECT_EQ(written.typed, TypedOutcome::Written);
    EXPECT_TRUE(written.callCleared);
    EXPECT_EQ(copies, QStringList{"A"});
    store::Table disk = onDisk(QStringLiteral("A"));
    EXPECT_EQ(disk.intOr0(0, u"SÄTZE"), 31);
    EXPECT_FALSE(disk.isTrue(0, "m_satz"));

    copies.clear();
    // Typing the stored value again counts as unchanged. In this group with three winning games 41
    // is refused, and record 1 keeps its 0.
    EXPECT_EQ(state.commitScore(0, 31).typed, TypedOutcome::Unchanged);
    const GameChange refused = state.commitScore(1, 41);
    EXPECT_EQ(refused.typed, TypedOutcome::Refused);
    EXPECT_FALSE(refused.written);
    EXPECT_TRUE(copies.isEmpty()) << "neither an unchanged nor a refused score is copied";
    EXPECT_EQ(onDisk(QStringLiteral("A")).intOr0(1, u"SÄTZE"), 0);
}

TEST_F(GroupStage, AnExactEntryIsCopiedOnlyWhenItChangedTheGameScores) {
    fourGames(QStringLiteral("A"));
    state.x_init(false);
    load(QStringLiteral("A"));
    ASSERT_TRUE(state.toggleCalled(2));
    copies.clear();

    // An exact entry is a pair of calls: beginExactEntry turns the grid row into the table record,
    // and endExactEntry takes that record and finds out whether the game was changed in between.
    // No player is locked here, so row 2 is record 2.
    int record = state.beginExactEntry(2);
    ASSERT_EQ(record, 2);
    EXPECT_FALSE(state.endExactEntry(record).written) << "left unchanged: no copy";
    EXPECT_TRUE(copies.isEmpty());

    record = state.beginExactEntry(2);
    // A reference to the state's own open table. The two writes play the part of the entry dialog;
    // endExactEntry then saves them, withdraws the call and asks for the copy.
    store::Table& games = *state.gameTable();
    groupstage::writeMatchScore(games, record, {3, 0});
    games.setText(record, "satz_1", QStringLiteral("1105"));
    const GameChange change = state.endExactEntry(record);
    EXPECT_TRUE(change.written);
    EXPECT_TRUE(change.callCleared);
    EXPECT_EQ(copies, QStringList{"A"});
    EXPECT_FALSE(onDisk(QStringLiteral("A")).isTrue(2, "m_satz"));
    // Row 9 does not exist in a grid of four games, and the caller gets -1 instead of a record.
    EXPECT_EQ(state.beginExactEntry(9), -1);
}

TEST_F(GroupStage, PairingSearchListsRoundOneFirstAndFindsTheGame) {
    listGroup(QStringLiteral("A"));
    FixtureGroup g(tournament.tmp, QStringLiteral("A"));
    g.open(1, 2);
    g.open(3, 4);
    // Moves the game 3 against 4 to round two. Players 1, 2 and 4 also have a game outside it and
    // come first; player 3 has no other game and goes to the end.
    g.table().setInteger(1, "runde", 2);
    g.open(4, 1);
    g.save();
    state.x_init(false);
    load(QStringLiteral("A"));

    QStringList texts;
    for (const auto& e : state.startPairingSearch()) texts << e.text;
    EXPECT_EQ(texts, (QStringList{"Spieler 1  1", "Spieler 2  2", "Spieler 4  4", "Spieler 3  3"}));

    struct Case {
        int list, nr;
        PairingChoice::Kind kind;
        int gridRow;
    };
    // The cases build on each other, because the choice in one list stays while the other changes.
    // Lists 2 and 3 hold in turn 3 and none, 3 and 3, 3 and 4 (row 1), 1 and 4 (row 2), 1 and 2
    // (row 0), 3 and 2. The game in row 2 is stored as 4 against 1, so the order of the two
    // players does not matter.
    const Case cases[] = {
        {2, 3, PairingChoice::Kind::Incomplete, -1}, {3, 3, PairingChoice::Kind::SamePlayer, -1},
        {3, 4, PairingChoice::Kind::Found, 1},       {2, 1, PairingChoice::Kind::Found, 2},
        {3, 2, PairingChoice::Kind::Found, 0},       {2, 3, PairingChoice::Kind::NotFound, -1},
    };
    for (const Case& c : cases) {
        const PairingChoice choice = state.choosePairingPlayer(c.list, c.nr);
        EXPECT_EQ(choice.kind, c.kind) << c.list << " " << c.nr;
        EXPECT_EQ(choice.gridRow, c.gridRow) << c.list << " " << c.nr;
    }
    // The first call leaves 4 and 2, which is no game of this group, and its result is not looked
    // at. The second makes it 4 and 1, the third game.
    state.choosePairingPlayer(2, 4);
    EXPECT_EQ(state.choosePairingPlayer(3, 1).spiel, 3);
}

class ScanRouting : public GroupStage {
  protected:
    // Leaves J15 loaded with its fourth game locked, next to the unlocked groups A, J1 and K and
    // the locked group L. The lock is saved before x_init and the load, so the state reads it from
    // disk. The lists then hold A, J1, J15, K at indices 0 to 3.
    void SetUp() override {
        fourGames(QStringLiteral("A"));
        fourGames(QStringLiteral("J1"));
        fourGames(QStringLiteral("J15"));
        fourGames(QStringLiteral("K"));
        listGroup(QStringLiteral("L"), 3, true);
        FixtureGroup l(tournament.tmp, QStringLiteral("L"));
        l.open(1, 2);
        l.save();
        store::Table t = onDisk(QStringLiteral("J15"));
        t.setLogical(3, "sperr", true);
        t.save();
        state.x_init(false);
        load(QStringLiteral("J15"));
    }
};

TEST_F(ScanRouting, ASheetLeadsToItsGroupAndGameOrIsRefusedWithItsText) {
    using Message = groups::ScanMessage;
    struct Case {
        const char* code;
        const char* group;  // the group loaded afterwards
        bool reloaded;      // the group was loaded on the way
        int openRow;        // the game whose exact entry opens, or -1
        Message refusal;    // empty text: none
    };
    // The letter after the hyphen picks the game, starting with B: B is row 0, C row 1, D row 2. E
    // is the fourth game, locked in J15, and F lies beyond the four games, which gives two
    // different refusals. In Jb the b takes the place of the digit 1. Characters around the code,
    // as in +X-C/O, do not disturb it, and an empty code is passed over without a message.
    const Case cases[] = {
        {"x-B", "J15", false, 0, {}},
        {"+X-C/O", "J15", false, 1, {}},
        {"Jb-B", "J1", true, 0, {}},
        {"A-D", "A", true, 2, {}},
        {"L-B", "J15", false, -1, {"Gruppe fehlt oder wurde gesperrt !", 2500}},
        {"x-F",
         "J15",
         false,
         -1,
         {"Spielpaarung nicht vorhanden !\n\nvermutlich alter Schiri-Zettel.", 3000}},
        {"x-E",
         "J15",
         false,
         -1,
         {"Spielpaarung gesperrt,\n\nvermutlich fehlender Teilnehmer.", 3000}},
        {"AB", "J15", false, -1, {"Falscher Code", 1000}},
        {"", "J15", false, -1, {}},
    };
    for (const Case& c : cases) {
        // Puts J15 back before each code, since an earlier case may have switched to A or J1. The
        // copy asked for by this load is cleared so that just the one made by the scan is counted.
        load(QStringLiteral("J15"));
        copies.clear();
        const ScanRoute route = state.routeScan(QString::fromUtf8(c.code));
        EXPECT_EQ(state.heading(), QString::fromUtf8(c.group)) << c.code;
        // loadedIndex is negative when the scan stayed in the loaded group or was refused before
        // any group was loaded.
        EXPECT_EQ(route.loadedIndex >= 0, c.reloaded) << c.code;
        if (c.reloaded) {
            EXPECT_EQ(route.loadedIndex, indexOf(QString::fromUtf8(c.group))) << c.code;
            EXPECT_TRUE(route.load.loaded()) << c.code;
            EXPECT_EQ(copies, QStringList{QString::fromUtf8(c.group)}) << c.code;
        } else {
            EXPECT_TRUE(copies.isEmpty()) << c.code << ": repeated sheets cost no reload";
        }
        EXPECT_EQ(route.openRow, c.openRow) << c.code;
        EXPECT_EQ(route.refusal.value_or(Message{}), c.refusal) << c.code;
    }
}

TEST_F(ScanRouting, TheSecondListOfASplitChoiceIsSearchedToo) {
    state.x_init(true);
    const ScanRoute route = state.routeScan(QStringLiteral("K-B"));
    ASSERT_GE(route.loadedIndex, 0);
    EXPECT_TRUE(route.searched);
    // Four groups split into A, J1 and J15, K. K has index 3 in the full list, which is row 1 of
    // the second list.
    EXPECT_EQ(state.listPlace(route.loadedIndex), std::pair(true, 1));
    EXPECT_EQ(state.heading(), QStringLiteral("K"));
    EXPECT_EQ(route.openRow, 0);
    EXPECT_EQ(state.bc_gruppe(), QStringLiteral("K"));
}

// A sheet of the shown group whose table was closed by the group-lock panel loads it again;
// when the panel locked it meanwhile the heading is emptied.
TEST_F(ScanRouting, AfterTheTablesWereClosedTheShownGroupIsLoadedAgainOrUnloaded) {
    // Closing the tables leaves the heading in place. The heading alone must therefore not count
    // as loaded: the scan finds J15 named there, loads it again and reports its index before
    // opening row 0.
    state.closeAllTables();
    EXPECT_EQ(state.heading(), QStringLiteral("J15"));
    ScanRoute route = state.routeScan(QStringLiteral("x-B"));
    EXPECT_EQ(route.loadedIndex, indexOf(QStringLiteral("J15")));
    EXPECT_EQ(route.openRow, 0);

    store::Table t = tournament.load(QStringLiteral("tt_ausw.dbf"));
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.trimmed(r, "gruppe") == QLatin1String("J15")) t.setLogical(r, "gr_sp", true);
    }
    t.save();
    state.x_init(false);
    // With other groups still unlocked, x_init has reset the heading to its placeholder. Unloading
    // under the name J15 brings back the situation meant here, and the scan then clears the
    // heading because J15 is no longer listed.
    state.unloadGroup(QStringLiteral("J15"));  // the heading still names it, no table open
    route = state.routeScan(QStringLiteral("x-B"));
    EXPECT_TRUE(route.unloaded);
    EXPECT_EQ(state.heading(), QString());
    ASSERT_TRUE(route.refusal);
    EXPECT_EQ(route.refusal->text, QStringLiteral("Gruppe fehlt oder wurde gesperrt !"));
}

TEST_F(GroupStage, TheEvaluationPageTakesTheGroupFromEntry) {
    fourGames(QStringLiteral("A"));
    state.x_init(false);
    load(QStringLiteral("A"));
    // B is not in the group list at all; the state takes the winning games (5), the seats (6) and
    // the click-ball flag straight from the row it is given, replacing those of the loaded group
    // A.
    groupstage::GroupListRow chosen{QStringLiteral("B"), QStringLiteral(" "), 5, 6, true};
    state.chooseForEvaluation(chosen);
    EXPECT_EQ(state.gru_input(), QString()) << "cleared before the evaluation";
    EXPECT_EQ(state.gru_auswertung(), QStringLiteral("B"));
    EXPECT_EQ(state.gru_ausw_anzahl(), 6);
    EXPECT_EQ(state.e2_5satz(), 5);
    EXPECT_TRUE(state.click_ball());
}

TEST_F(GroupStage, ScannerModeAndTheGroupCount) {
    EXPECT_TRUE(state.bar_code_aktiv());
    EXPECT_FALSE(GroupStageState(session, QStringLiteral("OHNE BAR-CODE")).bar_code_aktiv());
    for (int i = 0; i < 21; ++i) listGroup(QStringLiteral("G%1").arg(i));
    listGroup(QStringLiteral("___1"), 3, true);
    // No x_init has run here, so the count comes from tt_ausw and not from the lists. The locked
    // group ___1 is left out of the 21 but sets anyLocked.
    const groupstage::GroupCount count = state.countGroups();
    EXPECT_EQ(count.unlocked, 21);
    EXPECT_TRUE(count.anyLocked);
    EXPECT_TRUE(count.splitAtOnce());
    struct Case {
        int unlocked;
        bool allowed, atOnce;
    };
    // The limits on both sides: a split is allowed from 9 unlocked groups on and is made at once
    // above 20, as the 21 groups counted before show.
    for (const Case& c : {Case{8, false, false}, Case{9, true, false}, Case{20, true, false}}) {
        const groupstage::GroupCount n{c.unlocked, false};
        EXPECT_EQ(n.splitAllowed(), c.allowed) << c.unlocked;
        EXPECT_EQ(n.splitAtOnce(), c.atOnce) << c.unlocked;
    }
}

}  // namespace
