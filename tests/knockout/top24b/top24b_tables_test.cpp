// The table work of the Top24 variant B window without the window: what the opening prepares,
// upgrades and refills, the build of a draw, the clear with its saved picks, and the tidy of the
// player list at closing.
#include <gtest/gtest.h>

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/top24b/top24b_tables.h"
#include "shell/display_feed.h"
#include "shell/table_defs.h"
#include "store/layout_text.h"
#include "support/temp_folder.h"

namespace {

using namespace knockout::top24b;

// GoogleTest builds the fixture anew for each test, so both folders start fresh and no table
// carries over. load() reads from disk, so a test compares what was saved and not what a session
// may still hold.
struct Top24bTables : ::testing::Test {
    TempFolder tmp;
    TempFolder display;
    store::WorkFolder work() const { return tmp.folder(); }
    store::Table load(const char* name) const {
        return store::Table::load(work().tablePath(QLatin1String(name)));
    }
};

TEST_F(Top24bTables, TheOpeningWithoutADrawPreparesTheWorkTablesAndOpensNoBracket) {
    ASSERT_TRUE(prepareOpening(work()).done);
    EXPECT_EQ(load(kTop24Plaetze).recordCount(), 32);
    EXPECT_EQ(load(kTop24Tisch).recordCount(), 24);
    store::Session s(work());
    SavedPicks picks;
    // A missing draw is no failure: the outcome is done and carries no message, unlike the outcome
    // for a draw that cannot be read. The last two checks show that the call neither opened nor
    // created a bracket on the side.
    const platform::Outcome o = openDraw(s, picks);
    EXPECT_TRUE(o.done);
    EXPECT_TRUE(o.messages.empty());
    EXPECT_FALSE(s.isOpen(store::Session::aliasOf(QLatin1String(kTop24Ko))));
    EXPECT_FALSE(work().tableExists(QLatin1String(kTop24Ko)));
}

// A bracket table of an older layout comes back empty in the current one; its picks are read.
TEST_F(Top24bTables, ADrawOfAnOlderLayoutIsReplacedByAnEmptyOneAndThePicksAreRead) {
    // Two fields and one record make the replacement visible twice: the record count must fall
    // from 1 to 0, and the field count must become the builder's.
    store::Table old(work().tablePath(QLatin1String(kTop24Ko)),
                     store::parseLayout(QStringLiteral("Spi C 22\nLfd_nr N 3")));
    old.appendBlank();
    old.save();
    // The flag becomes the first index and the number, counted from 1, the second: true with 3 is
    // read back at picks[1][2], false with 1 at picks[0][0].
    savePick(work(), true, 3, QStringLiteral("D_C"));
    savePick(work(), false, 1, QStringLiteral("H_A"));
    savePick(work(), false, 1, QStringLiteral("H_X"));  // replaces the first pick of A
    ASSERT_TRUE(prepareOpening(work()).done);
    store::Session s(work());
    SavedPicks picks;
    ASSERT_TRUE(openDraw(s, picks).done);
    const store::Table b = load(kTop24Ko);
    EXPECT_EQ(b.recordCount(), 0);
    // The expected size is taken from the builder instead of a fixed number, so a field added
    // there needs no change here.
    EXPECT_EQ(b.layout().size(), knockout::engine::buildTop24bTable(QString()).layout().size());
    EXPECT_EQ(picks[0][0], QStringLiteral("H_X"));
    EXPECT_EQ(picks[1][2], QStringLiteral("D_C"));
    EXPECT_TRUE(picks[0][1].isEmpty());
}

// A bracket table that cannot be read is reported; it stays on disk as it was and is not open.
TEST_F(Top24bTables, ADrawThatCannotBeReadIsReportedAndLeftAsItWas) {
    const QByteArray junk("kein dBase");
    writeFile(work().tablePath(QLatin1String(kTop24Ko)), junk);
    ASSERT_TRUE(prepareOpening(work()).done);
    store::Session s(work());
    SavedPicks picks;
    const platform::Outcome o = openDraw(s, picks);
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].title, QStringLiteral("ACHTUNG:"));
    EXPECT_FALSE(o.messages[0].text.isEmpty());
    // Compared as bytes because the content is no table; even a rewrite as a valid empty table
    // would show.
    EXPECT_EQ(readFile(work().tablePath(QLatin1String(kTop24Ko))), junk);
    EXPECT_FALSE(s.isOpen(store::Session::aliasOf(QLatin1String(kTop24Ko))));
}

// The picks share their table with rows of other tournaments, so the clear has to take out single
// rows there, while the draw and the player list go as whole files.
TEST_F(Top24bTables, ClearingRemovesDrawPlayersCopiesAndPicksButKeepsOtherSpecialRows) {
    store::Session s(work());
    ASSERT_TRUE(prepareOpening(work()).done);
    buildDraw(s);
    savePick(work(), false, 2, QStringLiteral("H_B"));
    {
        // Loaded after savePick, so the new row joins the saved pick. A single TOP48 row left at
        // the end therefore proves both halves: the pick's row went and the foreign one stayed.
        store::Table t = store::Table::load(work().tablePath(QLatin1String(tables::kSpezialTt)));
        const int r = t.appendBlank();
        t.setText(r, "turnierart", QStringLiteral("TOP48"));
        t.save();
    }
    // The copies need no valid content, since the test checks only that the files are gone.
    for (const char* name : {kTop24Ko, kTop24Spieler})
        writeFile(display.file(shell::displayName(QLatin1String(name))), "x");
    ASSERT_TRUE(clearDraws(s, display.path()).done);
    EXPECT_FALSE(work().tableExists(QLatin1String(kTop24Ko)));
    EXPECT_FALSE(work().tableExists(QLatin1String(kTop24Spieler)));
    for (const char* name : {kTop24Ko, kTop24Spieler})
        EXPECT_FALSE(QFile::exists(display.file(shell::displayName(QLatin1String(name)))));
    const store::Table spezial =
        store::Table::load(work().tablePath(QLatin1String(tables::kSpezialTt)));
    ASSERT_EQ(spezial.recordCount(), 1);
    EXPECT_EQ(spezial.trimmed(0, "turnierart"), QStringLiteral("TOP48"));
    EXPECT_EQ(readSavedPicks(work())[0][1], QString());
}

// The saved picks cannot be read: nothing is removed, and the outcome says why.
TEST_F(Top24bTables, AClearThatCannotReadThePicksRemovesNothing) {
    store::Session s(work());
    ASSERT_TRUE(prepareOpening(work()).done);
    buildDraw(s);
    // Damaged only after the build, so both draw tables exist and could be lost. The clear must
    // find out that the picks are unreadable before it removes anything, or a failure would leave
    // a half-cleared draw.
    writeFile(work().tablePath(QLatin1String(tables::kSpezialTt)), "kaputt");
    const platform::Outcome o = clearDraws(s, display.path());
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].title, QStringLiteral("ACHTUNG:"));
    EXPECT_TRUE(work().tableExists(QLatin1String(kTop24Ko)));
    EXPECT_TRUE(work().tableExists(QLatin1String(kTop24Spieler)));
}

TEST_F(Top24bTables, ABuiltDrawHasBothSexesAndEmptiesTheCompanions) {
    store::Session s(work());
    ASSERT_TRUE(prepareOpening(work()).done);
    {
        // These are leftovers of an earlier draw: a name in the places table and one player in the
        // list. The build must empty both, or old players would stand beside the new draw.
        store::Table places = load(kTop24Plaetze);
        places.setText(0, "Name_a", QStringLiteral("Alt, Anna"));
        places.save();
        store::Table list(work().tablePath(QLatin1String(kTop24Spieler)),
                          knockout::engine::playerListRecord());
        list.setInteger(list.appendBlank(), "LfdNr", 3);
        list.save();
    }
    buildDraw(s);
    EXPECT_EQ(load(kTop24Ko).recordCount(), kTop24Rows);
    EXPECT_EQ(load(kTop24Spieler).recordCount(), 0);
    EXPECT_TRUE(load(kTop24Plaetze).trimmed(0, "Name_a").isEmpty());
    // buildDraw leaves these tables open in the session it was given, so no openDraw call is
    // needed after it.
    for (const char* name : {kTop24Ko, kTop24Spieler, kTop24Tisch})
        EXPECT_TRUE(s.isOpen(store::Session::aliasOf(QLatin1String(name)))) << name;
}

TEST_F(Top24bTables, TheClosingKeepsOnlyPlayersOnAStartSlotAndDropsTheListWithoutADraw) {
    store::Session s(work());
    buildDraw(s);
    // The build left its tables open. They are closed before the test edits the files directly,
    // and prunePlayerList gets only the work folder, not the session.
    s.closeAll();
    store::Table b = load(kTop24Ko);
    // Finds the first row with D_3 equal to 1, which serves as the start slot. The -1 survives if
    // there is none, and the assertion then stops the test before a row is written.
    int start = -1;
    for (int r = 0; r < b.recordCount() && start < 0; ++r)
        if (b.intOr0(r, "D_3") == 1) start = r;
    ASSERT_GE(start, 0);
    // Number 5 stands on a start slot and number 6 on none, so of the two listed players exactly
    // one may remain.
    b.setInteger(start, "Lfd_nr", 5);
    b.save();
    store::Table list = load(kTop24Spieler);
    for (const int n : {5, 6}) list.setInteger(list.appendBlank(), "LfdNr", n);
    list.save();
    prunePlayerList(work());
    const store::Table kept = load(kTop24Spieler);
    ASSERT_EQ(kept.recordCount(), 1);
    EXPECT_EQ(kept.intOr0(0, "LfdNr"), 5);
    // With the draw gone, no player can be on a start slot. The list is then removed as a file,
    // although number 5 was still in it, and not merely emptied.
    work().removeTable(QLatin1String(kTop24Ko));
    prunePlayerList(work());
    EXPECT_FALSE(work().tableExists(QLatin1String(kTop24Spieler)));
}

}  // namespace
