/*
 * Drives the two pages that lock missing players and correct names, clubs and districts in a
 * group. The fixture lists three groups but gives only A1 and B1 a game table. A test opens a page
 * from "Sonstiges", chooses a group, edits the player list and saves; until the save the change is
 * only pending. The results are then read back from the stored table and, where a save has to
 * reach both, from the display's copy. The helpers share the name of the page chosen last, so
 * choose has to run before the others when the page is not the default one.
 */
#include <gtest/gtest.h>

#include <QFocusEvent>
#include <QLabel>

#include "groupstage/player_locks.h"
#include "ruv_hpt_fixture.h"
#include "support/folder_snapshot.h"
#include "support/qt_print.h"
#include "support/typed_keys.h"
#include "support/unstorable.h"

namespace {

class PlayerPages : public GroupStageScreen {
  protected:
    void SetUp() override {
        listGroup(QStringLiteral("A1"), 3);
        listGroup(QStringLiteral("B1"), 3);
        listGroup(QStringLiteral("FEHL"), 3);
        for (const char* code : {"A1", "B1"}) {
            // The order of these calls fixes the record numbers the tests rely on: 0 is 1-2, 1 is
            // 3-4, 2 is 1-3, 3 is 2-4, 4 is 1-4 and 5 is 2-3. Reordering them changes the expected
            // locks and names.
            FixtureGroup g(tournament.tmp, QString::fromLatin1(code));
            g.open(1, 2);
            g.open(3, 4);
            g.open(1, 3);
            g.open(2, 4);
            g.open(1, 4);
            g.open(2, 3);
            g.save();
        }
        open();
        msgs->clear();
    }
    // Opens page 4 or 5 from "Sonstiges".
    void openPage(const char* button) {
        child<QPushButton>("Cmd_Sonstiges")->click();
        child<QPushButton>(button)->click();
    }
    const char* page() { return pageName_; }
    // Remembers the page, because Page4 and Page5 use the same control names and the other helpers
    // need to know which one is meant. The first entry that starts with the code is taken. A code
    // that is not listed fails the test, but FAIL only leaves this helper and the caller runs on.
    void choose(const char* pageName, const QString& code) {
        pageName_ = pageName;
        auto* list = onPage<QListWidget>(pageName, "List4");
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->text().startsWith(code)) {
                list->setCurrentRow(i);
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Return);  // as a double click
                return;
            }
        }
        FAIL() << code.toStdString();
    }
    // Rows count from 0 while start numbers count from 1, so row 2 is player 3.
    void selectPlayers(std::initializer_list<int> rows) {
        auto* list = onPage<QListWidget>(page(), "Sperr_Gruppe");
        list->clearSelection();
        for (int r : rows) list->item(r)->setSelected(true);
    }
    void press(const char* name) { onPage<QPushButton>(page(), name)->click(); }
    QString caption() { return onPage<QLabel>(page(), "Lab_Gruppe")->text(); }
    // One entry per game record, in table order, so that a comparison also catches a lock on a
    // game that should have stayed free.
    std::vector<bool> locks(const store::Table& t) {
        std::vector<bool> out;
        for (int r = 0; r < t.recordCount(); ++r) out.push_back(t.isTrue(r, "sperr"));
        return out;
    }
    const char* pageName_ = "Page4";
};

}  // namespace

TEST_F(PlayerPages, LockingAPlayerLocksExactlyHisGamesOnDiskAndDisplay) {
    openPage("Cmd_fehlende");
    EXPECT_FALSE(child<QWidget>("CmdHptGroup")->isVisible()) << "the main bar is hidden";
    choose("Page4", QStringLiteral("A1"));
    EXPECT_EQ(caption(), QStringLiteral("A1"));
    // The list has 20 lines even for a group of four players.
    EXPECT_EQ(onPage<QListWidget>("Page4", "Sperr_Gruppe")->count(), 20);
    selectPlayers({2});
    press("Cmd_sperren");
    // The group code kept here marks unsaved locks; the save below has to empty it, or the next
    // choice of a group would ask about saving.
    EXPECT_EQ(screen->state().name_geandert(), QStringLiteral("A1"));
    press("Cmd_Speichern");
    // Player 3 plays in records 1, 2 and 5 (3-4, 1-3 and 2-3), and just these are locked.
    const std::vector<bool> expected{false, true, true, false, false, true};
    EXPECT_EQ(locks(onDisk(QStringLiteral("A1"))), expected);
    EXPECT_EQ(locks(onDisplay(QStringLiteral("A1"))), expected);
    EXPECT_TRUE(screen->state().name_geandert().isEmpty());

    // Choosing the group again rebuilds the list from the stored games, so the star shows that the
    // lock on the player can be recovered from his locked games.
    choose("Page4", QStringLiteral("A1"));
    const auto shown = onPage<QListWidget>("Page4", "Sperr_Gruppe");
    EXPECT_TRUE(shown->item(2)->text().contains(QStringLiteral("*  3 Spieler 3")));
    EXPECT_FALSE(shown->item(0)->text().contains(u'*'));
    EXPECT_EQ(msgs->count(), 0);
}

TEST_F(PlayerPages, PendingLocksAreOfferedForSavingBeforeAnotherGroupIsShown) {
    struct Case {
        platform::Answer answer;
        bool saved;
    };
    // The order matters, since both rounds use the same A1: "No" must leave record 0 unlocked on
    // disk before "Yes" locks it.
    for (const Case& c : {Case{platform::Answer::No, false}, Case{platform::Answer::Yes, true}}) {
        openPage("Cmd_fehlende");
        choose("Page4", QStringLiteral("A1"));
        selectPlayers({0});
        press("Cmd_sperren");
        msgs->clear();
        // The answer has to be in place before the next group is chosen, because the question
        // comes up during that choice.
        msgs->script(c.answer);
        choose("Page4", QStringLiteral("B1"));
        ASSERT_EQ(msgs->count(), 1);
        EXPECT_EQ(msgs->last().text,
                  QStringLiteral("In Gruppe: 'A1'  gab es Änderungen.  Speichern ?"));
        EXPECT_EQ(msgs->last().title, QStringLiteral("ACHTUNG:"));
        EXPECT_EQ(msgs->last().defaultButton, platform::Answer::Yes);
        EXPECT_EQ(onDisk(QStringLiteral("A1")).isTrue(0, "sperr"), c.saved);
        // Group B1 is shown after either answer; "No" drops the locks but does not stop the change
        // of group.
        EXPECT_EQ(caption(), QStringLiteral("B1"));
        press("Cmd_Zurueck");
    }
}

TEST_F(PlayerPages, AGroupWithoutGameTableShowsNoneAndASaveCannotTouchTheGroupBefore) {
    {
        store::Table t = onDisk(QStringLiteral("A1"));
        t.setLogical(0, "sperr", true);  // player 1 or 2 missing: one locked game
        t.save();
    }
    openPage("Cmd_fehlende");
    choose("Page4", QStringLiteral("A1"));
    choose("Page4", QStringLiteral("FEHL"));
    // FEHL is listed but has no game table, so the caption falls back to the placeholder and no
    // group is left pending.
    EXPECT_EQ(caption(), QStringLiteral("___"));
    EXPECT_TRUE(screen->state().name_geandert().isEmpty());
    press("Cmd_Speichern");
    // Record 0 is still the only locked game: the save neither cleared A1's lock nor spread it to
    // further games of players 1 and 2.
    EXPECT_EQ(locks(onDisk(QStringLiteral("A1"))),
              (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_FALSE(displayed(QStringLiteral("A1")));
}

TEST_F(PlayerPages, NameChangesReachEveryGameOfThePlayerOnBothSides) {
    openPage("Cmd_Name_aendern");
    choose("Page5", QStringLiteral("A1"));
    auto* list = onPage<QListWidget>("Page5", "Sperr_Gruppe");
    list->setCurrentRow(2);
    auto* name = onPage<QLineEdit>("Page5", "Txt_Name");
    EXPECT_EQ(name->text(), QStringLiteral("Spieler 3"));
    EXPECT_FALSE(onPage<QPushButton>("Page5", "Cmd_eintragen")->isEnabled());
    name->clear();
    // Clicking a disabled button does nothing in Qt, so the message below also shows that typing
    // blanks was enough to enable it.
    QTest::keyClicks(name, QStringLiteral("   "));
    press("Cmd_eintragen");
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("Name darf nicht leer sein !"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("7-Neu"));
    EXPECT_TRUE(onPage<QPushButton>("Page5", "Cmd_eintragen")->isEnabled());
    press("Cmd_eintragen");
    EXPECT_TRUE(onPage<QPushButton>("Page5", "Cmd_eintragen")->isEnabled()) << "stays usable";
    // Turning to a text box closes the group-lock panel first.
    onPage<QPushButton>("Page5", "Cmd_Sperre")->click();
    ASSERT_TRUE(child<QFrame>("Cont_Sperre")->isVisible());
    // The focus event is sent directly and handled before sendEvent returns, so the check does not
    // depend on the window being active.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(onPage<QLineEdit>("Page5", "Txt_Verein"), &in);
    EXPECT_FALSE(child<QFrame>("Cont_Sperre")->isVisible());
    press("Cmd_Speichern");
    const store::Table t = onDisplay(QStringLiteral("A1"));
    // Only trailing blanks are cut here; the two leading ones belong to the stored name, where a
    // running number is aligned to three digits. Player 3 is on side a in this game and on side b
    // in the next, so both columns are covered.
    EXPECT_EQ(t.trimmed(1, "name_a"), QStringLiteral("  7-Neu"));  // game 3-4
    EXPECT_EQ(t.trimmed(2, "name_b"), QStringLiteral("  7-Neu"));  // game 1-3
    EXPECT_EQ(t.trimmed(0, "name_a"), QStringLiteral("Spieler 1"));
    EXPECT_EQ(onDisk(QStringLiteral("A1")).trimmed(5, "name_b"), QStringLiteral("  7-Neu"));
}

// A name, club or district with a letter the game table cannot hold is refused when it is
// entered into the list, so that the list never holds a change that no save can store.
TEST_F(PlayerPages, ANameChangeTheTableCannotHoldIsRefusedWhenEntered) {
    // Each entry has a letter outside Windows-1252. "Łódź" has two, Ł and ź, and the expected
    // refusal names the first.
    const struct {
        const char* box;
        const char* typed;
        const char* letter;
    } cases[] = {
        {"Txt_Name", "Zdeněk", "ě"}, {"Txt_Verein", "TJ Plzeň", "ň"}, {"Txt_Bezirk", "Łódź", "Ł"}};
    openPage("Cmd_Name_aendern");
    choose("Page5", QStringLiteral("A1"));
    auto* list = onPage<QListWidget>("Page5", "Sperr_Gruppe");
    for (const auto& c : cases) {
        // Choosing the player again shows his stored name, club and district.
        list->setCurrentRow(-1);
        // Qt reports a current row only when it changes, so without the step to -1 a second choice
        // of row 2 would not refill the boxes.
        list->setCurrentRow(2);
        auto* box = onPage<QLineEdit>("Page5", c.box);
        box->clear();
        box->setFocus();
        keys(box, QString::fromUtf8(c.typed));
        // Taken after typing and before the button, so a difference can only come from the refused
        // entry itself.
        const auto before = folderSnapshot(tournament.tmp.path());
        msgs->clear();
        press("Cmd_eintragen");
        EXPECT_EQ(msgs->texts(), QStringList{unstorableRefusal(c.letter)}) << c.box;
        // The list holds no change after a refusal, so there is nothing to save and the button
        // stays disabled.
        EXPECT_FALSE(onPage<QPushButton>("Page5", "Cmd_Speichern")->isEnabled()) << c.box;
        EXPECT_TRUE(list->item(2)->text().contains(QStringLiteral("Spieler 3"))) << c.box;
        EXPECT_EQ(folderSnapshot(tournament.tmp.path()), before) << c.box;
    }
}

// A number in front of a hyphen is padded to three places, so 7, 12 and 123 line up. Blanks around
// the input are cut first, a leading 0 does not count as a running number, and the result is
// filled up to 20 characters.
TEST(StoredName, LeadingRunningNumbersStandRightAligned) {
    const std::pair<const char*, const char*> cases[] = {{"7-X", "  7-X"},
                                                         {"12-X", " 12-X"},
                                                         {"123-X", "123-X"},
                                                         {" 0-X ", "0-X"},
                                                         {"Meier", "Meier"}};
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(groupstage::storedName(QString::fromLatin1(typed)),
                  QString::fromLatin1(stored).leftJustified(20))
            << typed;
    }
    // Longer names are cut at the same width: of the 26 letters the first 20 remain.
    EXPECT_EQ(groupstage::storedName(QStringLiteral("Abcdefghijklmnopqrstuvwxyz")),
              QStringLiteral("Abcdefghijklmnopqrst"));
}
