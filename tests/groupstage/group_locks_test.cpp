/*
 * Drives the lock panel of the group stage screen by clicks, drops and typed scans, then compares
 * its lists and labels with the gr_sp flags in tt_ausw. The fixture writes the group list and game
 * tables first and opens the screen last, in scanner mode. A test opens the panel with Cmd_Sperre,
 * moves groups between List1 (free) and List2 (locked), and leaves with OK, which stores the
 * locks, or Cancel, which drops the moves. What the entry page shows afterwards, including its
 * reaction to a scan, is checked too.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>

#include "platform/drop_list.h"
#include "ruv_hpt_fixture.h"

namespace {

class GroupLocks : public GroupStageScreen {
  protected:
    // The folder must be complete before open(), since the screen lists what it finds there. The
    // collective group ___1 starts out locked and gets no game table.
    void SetUp() override {
        for (const char* code : {"A1", "B1", "C1"}) {
            listGroup(QString::fromLatin1(code), 3);
            FixtureGroup g(tournament.tmp, QString::fromLatin1(code));
            g.open(1, 2);
            g.save();
        }
        listGroup(QStringLiteral("___1"), 3, true);
        open(QStringLiteral("BAR-CODE"));
    }
    // Looks on the entry page first, then in the panel, then anywhere on the screen, so a name
    // used in several places resolves to the entry page's button.
    void click(const char* name) {
        auto* onEntryPage = onPage<QPushButton>("Page1", name);
        auto* inPanel = onPage<QPushButton>("Cont_Sperre", name);
        (onEntryPage ? onEntryPage : inPanel ? inPanel : child<QPushButton>(name))->click();
    }
    // A list of the lock panel, or of the entry page.
    QStringList listed(const char* list, const char* where = "Cont_Sperre") {
        QStringList out;
        // The panel's lists are DropLists and the entry page's are QListWidgets. When the typed
        // lookup finds no DropList, the plain list is read below.
        if (auto* l = onPage<platform::DropList>(where, list)) {
            for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(0);
            return out;
        }
        auto* l = onPage<QListWidget>(where, list);
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    // Loads tt_ausw afresh, so the map shows what the screen has saved and not what its lists
    // hold.
    std::map<QString, bool> stored() {
        std::map<QString, bool> out;
        const store::Table t = tournament.load(QStringLiteral("tt_ausw.dbf"));
        for (int r = 0; r < t.recordCount(); ++r)
            out[t.trimmed(r, "gruppe")] = t.isTrue(r, "gr_sp");
        return out;
    }
    // Sets the selected state of each row, so an earlier selection is replaced. The prefix match
    // is needed because the row texts are padded: C1 has to match "C1    ".
    void select(const char* list, const QString& code) {
        auto* l = onPage<platform::DropList>("Cont_Sperre", list);
        for (int i = 0; i < l->topLevelItemCount(); ++i)
            l->topLevelItem(i)->setSelected(l->topLevelItem(i)->text(0).startsWith(code));
    }
};

}  // namespace

TEST_F(GroupLocks, ThePanelListsFreeAndLockedGroupsWithoutCollectiveOnes) {
    click("Cmd_Sperre");
    EXPECT_TRUE(child<QFrame>("Cont_Sperre")->isVisible());
    EXPECT_EQ(listed("List1"), (QStringList{"A1    ", "B1    ", "C1    "}));
    EXPECT_EQ(listed("List2"), QStringList());
    EXPECT_EQ(child<QLabel>("Lbl_Frei")->text(), QStringLiteral("  3"));
    EXPECT_EQ(child<QLabel>("Lbl_Sperre")->text(), QStringLiteral("---"));
}

TEST_F(GroupLocks, LockAllThenOkEmptiesTheListsAndCollectiveGroupsStayLocked) {
    click("Cmd_Sperre");
    click("cmdAddall");
    EXPECT_EQ(child<QLabel>("Lbl_Frei")->text(), QStringLiteral("---"));
    click("Cmd_ok_sperre");
    EXPECT_FALSE(child<QFrame>("Cont_Sperre")->isVisible());
    EXPECT_EQ(onPage<QListWidget>("Page1", "List1")->count(), 0);
    EXPECT_FALSE(child<QCheckBox>("Check_Splitten")->isEnabled());
    // The entry page is the one shown, so visibility relative to the screen works here. The other
    // pages are not in front, hence the test of their own hidden flag below.
    EXPECT_TRUE(onPage<QLabel>("Page1", "Image_Sperren")->isVisibleTo(screen.get()));
    for (const char* page : {"Page2", "Page4", "Page5"})
        EXPECT_FALSE(onPage<QLabel>(page, "Image_Sperren")->isHidden()) << page;
    EXPECT_EQ(stored(),
              (std::map<QString, bool>{{"A1", true}, {"B1", true}, {"C1", true}, {"___1", true}}));

    // The way back through the same panel: the three groups are freed again while ___1 keeps its
    // lock, because the panel does not list it.
    click("Cmd_Sperre");
    click("cmdRemoveall");
    click("Cmd_ok_sperre");
    EXPECT_EQ(stored(), (std::map<QString, bool>{
                            {"A1", false}, {"B1", false}, {"C1", false}, {"___1", true}}));
    EXPECT_TRUE(child<QCheckBox>("Check_Splitten")->isEnabled()) << "three free groups";
    EXPECT_FALSE(child<QCheckBox>("Check_Splitten")->isChecked());
    EXPECT_FALSE(onPage<QLabel>("Page1", "Image_Sperren")->isVisibleTo(screen.get()));
    for (const char* page : {"Page2", "Page4", "Page5"})
        EXPECT_TRUE(onPage<QLabel>(page, "Image_Sperren")->isHidden()) << page;
    EXPECT_EQ(onPage<QLabel>("Page1", "Label2")->text(), QStringLiteral("___"));
}

TEST_F(GroupLocks, DropsMoveTheSelectionOfTheOtherList) {
    click("Cmd_Sperre");
    auto* freeList = onPage<platform::DropList>("Cont_Sperre", "List1");
    auto* lockedList = onPage<platform::DropList>("Cont_Sperre", "List2");
    select("List1", QStringLiteral("C1"));
    // Emits the drop signal directly in place of a mouse drag. The receiving list is the target,
    // and the rows selected in the list passed along are the ones that move.
    emit lockedList->droppedFrom(freeList);
    EXPECT_EQ(listed("List2"), QStringList{"C1    "});
    EXPECT_EQ(child<QLabel>("Lbl_Sperre")->text(), QStringLiteral("  1"));
    select("List2", QStringLiteral("C1"));
    emit freeList->droppedFrom(lockedList);
    EXPECT_EQ(listed("List1"), (QStringList{"A1    ", "B1    ", "C1    "}));
}

// Moving groups in the panel writes nothing by itself; after Cancel the flags on disk are
// unchanged and the entry page still lists three groups.
TEST_F(GroupLocks, CancelLeavesTheLocksAsTheyWere) {
    const auto before = stored();
    click("Cmd_Sperre");
    click("cmdAddall");
    click("Cmd_Abbr_sperre");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(onPage<QListWidget>("Page1", "List1")->count(), 3);
}

TEST_F(GroupLocks, ALockedGroupIsUnloadedAndItsSheetsAreRefused) {
    load(QStringLiteral("B1"));
    click("Cmd_Sperre");
    select("List1", QStringLiteral("B1"));
    click("cmdAdd");
    EXPECT_EQ(listed("List2"), QStringList{"B1    "});
    click("Cmd_ok_sperre");
    EXPECT_EQ(listed("List1", "Page1"), (QStringList{"A1    ", "C1    "}));
    EXPECT_EQ(onPage<QLabel>("Page1", "Label2")->text(), QStringLiteral("___"));
    EXPECT_EQ(grid()->rowCount(), 0);
    auto* box = child<QLineEdit>("Txt_BarCode");
    box->setFocus();
    // Bb-B is the sheet of the first game of B1, with b in the place of the digit 1. The group has
    // just been locked, so the scan ends in a message.
    QTest::keyClicks(box, QStringLiteral("Bb-B"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text, QStringLiteral("Gruppe fehlt oder wurde gesperrt !"));
}

TEST_F(GroupLocks, AScanOfTheShownGroupAfterThePanelClosedItsTableOpensTheGame) {
    load(QStringLiteral("C1"));
    click("Cmd_Sperre");
    click("Cmd_Abbr_sperre");
    // Opening the panel closed the game table and Cancel did not load it again, so the grid is
    // empty although C1 was the group shown. The scan has to reload it before game 1 can open.
    EXPECT_EQ(grid()->rowCount(), 0);
    QString shown;
    withEntryDialog(
        [&] {
            auto* box = child<QLineEdit>("Txt_BarCode");
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("Cb-B"));
            QTest::keyClick(box, Qt::Key_Return);
        },
        [&](QDialog* d) { shown = d->findChild<QLineEdit*>(QStringLiteral("Txt_Spiel"))->text(); });
    EXPECT_EQ(shown, QStringLiteral("1"));
    EXPECT_EQ(msgs->count(), 0);
}
