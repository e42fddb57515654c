/*
 * Drives the group page through its own controls and checks the outcome in the lists on screen, in
 * the stored table tt_alle.dbf and in the last message shown. A test first fills tt_alle.dbf with
 * addFree or addMembers, then opens the screen and picks, adds, moves or removes players, mostly
 * through the helpers of GroupPageScreen. The recurring rule is that start numbers run 01..n
 * without gaps after a change, and that a refused action leaves the stored data as it was. Two
 * tests open the side window too and check that it and the group page stay in step.
 */
#include <gtest/gtest.h>

#include "support/folder_snapshot.h"
#include "support/qt_print.h"
#include "support/typed_keys.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>
#include <QTableWidget>
#include <QTest>

#include "drawn_lines.h"
#include "group_screen_fixture.h"
#include "groups/game_table_builder.h"
#include "groups/group_overview_window.h"
#include "platform/drop_list.h"

namespace {

// Participants "P01".."Pnn" of no group, of one club each.
void addFree(const store::WorkFolder& work, int n, const QString& prefix = QStringLiteral("P")) {
    store::Table t = store::Table::load(work.find(QStringLiteral("tt_alle.dbf")));
    // Counting from 1 with two digits gives "P01", "P02" and so on. Neither gruppe nor lfdnr is
    // written, and the blank group is what makes a record count as free.
    for (int i = 1; i <= n; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "name", prefix + QString::number(i).rightJustified(2, u'0'));
        t.setText(r, "verein", QStringLiteral("Verein %1").arg(i));
    }
    t.save();
}

// A group of n members "<code>-01".. with start numbers 01..n.
void addMembers(const store::WorkFolder& work, const QString& code, int n, bool numbered = true) {
    // Records go behind those already stored, so several calls give one block per group in the
    // order of the calls. Tests that look at records by their index, such as 20 to 22 of a group
    // of 23, need the group to be filled first.
    store::Table t = store::Table::load(work.find(QStringLiteral("tt_alle.dbf")));
    for (int i = 1; i <= n; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "name", code + u'-' + QString::number(i).rightJustified(2, u'0'));
        t.setText(r, "gruppe", code);
        // With numbered false the members carry their group but a blank lfdnr, the state in which
        // picking the group has to number them itself.
        if (numbered) t.setText(r, "lfdnr", QString::number(i).rightJustified(2, u'0'));
    }
    t.save();
}

// The group screen opened on the group page over a table filled by the caller. Its helpers work by
// name or row as an operator would, and report a missing name or target as a test failure without
// ending the test.
struct GroupPageScreen : GroupScreen {
    explicit GroupPageScreen(const std::function<void(const store::WorkFolder&)>& fill = {}) {
        // The records have to be on disk before open(), since the checks expect the page's lists
        // to show them from the start. An empty function is skipped, which leaves the table as the
        // fixture made it.
        if (fill) fill(f.folder());
        open();
        click("Page5", "Cmd_Zuordnen");
    }
    // Picking is a double click on the code in the group list; the later add and moveTo calls then
    // act on this group.
    void pick(const QString& code) { doubleClick("Page1", "Lst_GWahl", code); }
    void add(const QString& name) {
        auto* l = control<QTreeWidget>("Page1", "Lst_Tln");
        // Looks the name up in column 0, trimmed because table fields are padded with blanks, and
        // makes that row current, as CmdHinzu works on the current row. The method returns right
        // after the click, because adding takes the row out of the list being walked.
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            if (l->topLevelItem(i)->text(0).trimmed() == name) {
                l->setCurrentItem(l->topLevelItem(i));
                click("Page1", "CmdHinzu");
                return;
            }
        }
        ADD_FAILURE() << "not free: " << qPrintable(name);
    }
    void moveTo(std::initializer_list<int> rows, const QString& target) {
        // Rows count from 0 in the order shown, so {1, 3} means the second and fourth member.
        // Cmd_Move works on this selection, so it has to be set before the click.
        selectRows("Page1", "Lst_Gruppe", rows);
        click("Page1", "Cmd_Move");
        auto* l = control<QListWidget>("Page1", "Lst_Move");
        for (int i = 0; i < l->count(); ++i) {
            // The target's code is read from the item's user data, not from its visible text. The
            // double click is emitted as a signal, so the item need not be scrolled into view.
            if (l->item(i)->data(Qt::UserRole).toString().trimmed() == target) {
                emit l->itemDoubleClicked(l->item(i));
                return;
            }
        }
        ADD_FAILURE() << "no target " << qPrintable(target);
    }
    // Returned untrimmed: a code is padded to four places, so "A1" reads "A1  ".
    QString heading() const { return control<QLabel>("Page1", "Lbl_Gruppe")->text(); }
};

}  // namespace

TEST(GroupPage, AddingNumbersTheMembersInOrderAndLeavesThemOutOfTheFreeList) {
    GroupPageScreen s([](const store::WorkFolder& w) { addFree(w, 3); });
    EXPECT_EQ(s.control<QLabel>("Page1", "Lbl_Spieler")->text(), QStringLiteral("(3)"));
    // Typed in small letters on purpose: the heading and the stored group must both come out as
    // "A1".
    s.typeGroup(QStringLiteral("a1"));
    EXPECT_EQ(s.heading(), QStringLiteral("A1  "));
    EXPECT_EQ(s.rows("Page1", "Lst_GWahl"), QStringList{QStringLiteral("A1| 0|")});
    // Added against the order of the records, so that the numbers can be seen to follow the order
    // of adding: P03 gets 01 although it is the third record.
    for (const char* n : {"P03", "P01", "P02"}) s.add(QLatin1String(n));
    EXPECT_EQ(s.stored(QStringLiteral("A1")),
              (QStringList{QStringLiteral("P03=01"), QStringLiteral("P01=02"),
                           QStringLiteral("P02=03")}));
    EXPECT_EQ(s.rows("Page1", "Lst_GWahl"), QStringList{QStringLiteral("A1| 3|")});
    EXPECT_EQ(s.control<QLabel>("Page1", "Lbl_Spieler")->text(), QStringLiteral("(0)"));
    EXPECT_EQ(s.rows("Page1", "Lst_Gruppe").size(), 3);
}

// After every move, addition or removal both groups hold exactly 01..n, so the game table
// seats every player under the number shown.
TEST(GroupPage, MovesAdditionsAndRemovalsLeaveBothGroupsNumberedWithoutGaps) {
    GroupPageScreen s([](const store::WorkFolder& w) {
        addMembers(w, QStringLiteral("A"), 6);
        addMembers(w, QStringLiteral("B"), 3);
        addFree(w, 2);
    });
    s.pick(QStringLiteral("A"));
    // Rows 1 and 3 are A-02 and A-04. A shrinks from 6 to 4 and closes its gaps, while B grows
    // from 3 to 5 with the newcomers behind its own members as 04 and 05.
    s.moveTo({1, 3}, QStringLiteral("B"));
    EXPECT_EQ(s.numbers(QStringLiteral("A")), startNumbers(4));
    EXPECT_EQ(s.numbers(QStringLiteral("B")), startNumbers(5));
    EXPECT_EQ(s.stored(QStringLiteral("B")).mid(3),
              (QStringList{QStringLiteral("A-02=04"), QStringLiteral("A-04=05")}));
    EXPECT_EQ(s.heading(), QStringLiteral("A   "));
    EXPECT_EQ(s.rows("Page1", "Lst_GWahl"),
              (QStringList{QStringLiteral("A| 4|"), QStringLiteral("B| 5|")}));

    // The heading still names A after the move, so P01 joins A as its fifth member without a new
    // pick.
    s.add(QStringLiteral("P01"));
    EXPECT_EQ(s.numbers(QStringLiteral("A")), startNumbers(5));
    s.pick(QStringLiteral("B"));
    s.add(QStringLiteral("P02"));
    EXPECT_EQ(s.numbers(QStringLiteral("B")), startNumbers(6));

    // B now stands as B-01, B-02, B-03, A-02, A-04, P02. Rows 1 and 3 take out B-02 and A-02, and
    // the remaining four close up to 01..04. Those two are then the whole free list, which gives
    // "(2)".
    s.selectRows("Page1", "Lst_Gruppe", {1, 3});
    s.click("Page1", "CmdEntfernen");
    EXPECT_EQ(s.stored(QStringLiteral("B")),
              (QStringList{QStringLiteral("B-01=01"), QStringLiteral("B-03=02"),
                           QStringLiteral("A-04=03"), QStringLiteral("P02=04")}));
    EXPECT_EQ(s.control<QLabel>("Page1", "Lbl_Spieler")->text(), QStringLiteral("(2)"));

    // The game table seats the players under exactly these numbers.
    ASSERT_TRUE(groups::spiele_liste1(s.f.folder(), QStringLiteral("A   "),
                                      QStringLiteral("G_2_20ER.SYS"), false, s.f.tmp.path())
                    .built());
    // A holds five players by now, and each pair meets once: 5 * 4 / 2 = 10 games.
    const store::Table game = s.f.load(QStringLiteral("A.dbf"));
    EXPECT_EQ(game.recordCount(), 10);
}

TEST(GroupPage, PickingAGroupOfMoreThanTwentyTakesTheOthersOutCompletely) {
    GroupPageScreen s([](const store::WorkFolder& w) { addMembers(w, QStringLiteral("G1"), 23); });
    s.pick(QStringLiteral("G1"));
    EXPECT_EQ(s.numbers(QStringLiteral("G1")), startNumbers(20));
    EXPECT_EQ(
        s.msgs->last().text,
        QStringLiteral(
            "max 20 Teilnehmer pro Gruppe erlaubt !!\n\n(  3 Gruppen-Zuordnungen gelöscht ! )"));
    EXPECT_EQ(s.msgs->last().title, QStringLiteral("ACHTUNG:"));
    const store::Table t = s.f.load(QStringLiteral("tt_alle.dbf"));
    // Records 20 to 22 are the members numbered 21 to 23. Both fields must be blank: a start
    // number left behind would belong to no group.
    for (int r = 20; r < 23; ++r) {
        EXPECT_TRUE(t.isBlank(r, "gruppe")) << r;
        EXPECT_TRUE(t.isBlank(r, "lfdnr")) << r;
    }
    // Not offered until the work list is built again.
    EXPECT_EQ(s.rows("Page1", "Lst_Tln").size(), 0);
}

TEST(GroupPage, AGroupWithoutStartNumbersIsNumberedWhenPicked) {
    GroupPageScreen s(
        [](const store::WorkFolder& w) { addMembers(w, QStringLiteral("N"), 4, false); });
    // Picking alone writes the numbers; nothing is added or moved before the check.
    s.pick(QStringLiteral("N"));
    EXPECT_EQ(s.numbers(QStringLiteral("N")), startNumbers(4));
}

TEST(GroupPage, RefusalsTellTheOperatorAndWriteNothing) {
    GroupPageScreen s([](const store::WorkFolder& w) {
        addMembers(w, QStringLiteral("F"), 20);
        addMembers(w, QStringLiteral("E"), 18);
        addMembers(w, QStringLiteral("S"), 3);
        addFree(w, 1);
    });
    const QString full = QStringLiteral(
        "Die maximale Anzahl ist 20 Teilnehmer pro Gruppe !!\n\n    ( bei 5-Gewinnsätzen noch 18 "
        "Teilnehmer.)");
    // The bytes are taken once the screen is open and before the first refusal. F, E and S are
    // already numbered 01..n, so picking F and S in between has nothing to renumber and the file
    // can be compared byte by byte.
    const QByteArray before = [&] {
        QFile file(s.f.file(QStringLiteral("tt_alle.dbf")));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    auto unchanged = [&] {
        QFile file(s.f.file(QStringLiteral("tt_alle.dbf")));
        file.open(QIODevice::ReadOnly);
        return file.readAll() == before;
    };

    s.add(QStringLiteral("P01"));  // no group picked yet
    EXPECT_EQ(s.msgs->last().text,
              QStringLiteral("Noch kein Gruppenname festgelegt, oder keine Gruppe ausgewählt !!"));
    // F is full at 20, so a single addition is one too many.
    s.pick(QStringLiteral("F"));
    s.add(QStringLiteral("P01"));
    EXPECT_EQ(s.msgs->last().text, full);
    s.pick(QStringLiteral("S"));
    // E has 18 members and three more would make 21. The whole move is refused; two of the three
    // are not let in to fill the group.
    s.moveTo({0, 1, 2}, QStringLiteral("E"));
    EXPECT_EQ(s.msgs->last().text, full);
    // S is still the group picked, so it is its own target here.
    s.moveTo({0}, QStringLiteral("S"));
    EXPECT_EQ(s.msgs->last().text, QStringLiteral("Abbruch da eigene Gruppe !!! "));
    // An empty selection stops at the Cmd_Move click, before a target is asked for. That is why
    // moveTo is not used.
    s.selectRows("Page1", "Lst_Gruppe", {});
    s.click("Page1", "Cmd_Move");
    EXPECT_EQ(s.msgs->last().text, QStringLiteral("keine Teilnehmer zum verschieben markiert !"));
    EXPECT_EQ(s.msgs->last().title, QStringLiteral("INFO:"));
    EXPECT_TRUE(unchanged());
}

TEST(GroupPage, AddingWithoutAnyGroupAsksForAName) {
    GroupPageScreen s([](const store::WorkFolder& w) { addFree(w, 1); });
    // The table holds no group at all here, which brings a longer message than the case where
    // groups exist but none is picked.
    s.add(QStringLiteral("P01"));
    EXPECT_EQ(s.msgs->last().text,
              QStringLiteral(
                  "Es wurde noch kein Gruppenname festgelegt !\n\nUnten bei 'Neue Gruppe' Name "
                  "eintragen, mit RETURN abschließen.\nDanach können Teilnehmer dieser "
                  "Gruppe zugeteilt werden."));
    // An empty code asks for the players without a group. P01 is still among them, and its start
    // number is two blanks.
    EXPECT_EQ(s.stored(QString()), QStringList{QStringLiteral("P01=  ")});
}

// A typed code becomes a file name, so it passes the group-name check first.
TEST(GroupPage, NewGroupCodesAreCheckedBeforeTheyAreUsed) {
    struct Case {
        const char* typed;
        const char* heading;  // empty: refused
        const char* message;
    };
    const Case cases[] = {
        {"A B", "A_B ",
         "Verbotene Leerzeichen in der Mitte wurden durch einen Unterstrich ersetzt !!"},
        {"___1", "",
         "3 Unterstrich-Zeichen: '___1'  als Gruppenname intern reserviert !!\n(Gruppename für "
         "Schiri-Zettel Sammelausdrucke.)"},
        {"zeit", "",
         "Wort: 'ZEIT'  als Gruppenname wegen KO-File nicht erlaubt !!\n('zeit.dbf' ist das "
         "Hauptdatenfile vom KO-Progr.)"},
        {"A/1", "", "Zeichen: '/'  im Gruppennamen nicht erlaubt !!"},
        {"X1", "", "Gruppe: 'X1'  schon vorhanden !!"},
    };
    for (const Case& c : cases) {
        // A new screen for each case, so that a message or a group from the case before cannot
        // satisfy the checks.
        GroupPageScreen s(
            [](const store::WorkFolder& w) { addMembers(w, QStringLiteral("X1"), 2); });
        s.typeGroup(QLatin1String(c.typed));
        ASSERT_GT(s.msgs->count(), 0) << c.typed;
        EXPECT_EQ(s.msgs->last().text, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(s.heading(), QString::fromUtf8(c.heading)) << c.typed;
        // X1 is in the list from the start, so an accepted code makes two rows and a refused one
        // leaves one. "A B" counts as accepted although it brings a message, because the code is
        // corrected to "A_B".
        EXPECT_EQ(s.rows("Page1", "Lst_GWahl").size(), *c.heading ? 2 : 1) << c.typed;
    }
    // Typed into the box, letters become capitals as typed; "ß" has no capital letter of its
    // own, stays as it is and is refused, where a capital "SS" would pass. A letter that the
    // tables cannot hold is refused by the same check, before any file is made.
    const struct {
        const char* typed;
        const char* shown;
        const char* letter;
    } typedCases[] = {{"aß", "Aß", "ß"}, {"pě", "PĚ", "Ě"}};
    for (const auto& c : typedCases) {
        GroupPageScreen s(
            [](const store::WorkFolder& w) { addMembers(w, QStringLiteral("X1"), 2); });
        auto* box = s.control<QLineEdit>("Page1", "Text2");
        ASSERT_TRUE(box->isVisible());
        QTest::mouseClick(box, Qt::LeftButton);
        keys(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
        // Taken after typing and before Return, so it covers what the check itself does. Comparing
        // the whole folder would show a new file as well as a changed table.
        const auto before = folderSnapshot(s.f.tmp.path());
        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_GT(s.msgs->count(), 0);
        EXPECT_EQ(s.msgs->last().text,
                  QStringLiteral("Zeichen: '%1'  im Gruppennamen nicht erlaubt !!")
                      .arg(QString::fromUtf8(c.letter)));
        EXPECT_EQ(s.rows("Page1", "Lst_GWahl").size(), 1);
        EXPECT_EQ(folderSnapshot(s.f.tmp.path()), before) << c.typed;
    }
}

TEST(GroupPage, ANewGroupWithoutMembersIsForgottenWithTheScreen) {
    // Uses GroupScreen directly, as the test has to close the screen and open it a second time.
    GroupScreen s;
    addMembers(s.f.folder(), QStringLiteral("X1"), 2);
    s.open();
    s.click("Page5", "Cmd_Zuordnen");
    s.typeGroup(QStringLiteral("Y"));
    // Y is listed beside X1 although no record in the table carries it. After reopening, the list
    // holds just the group that has members stored.
    EXPECT_EQ(s.rows("Page1", "Lst_GWahl").size(), 2);
    s.click("Page1", "Cmd_Ende");
    s.click("Page5", "Cmd_Beenden");
    s.open();
    EXPECT_EQ(s.rows("Page1", "Lst_GWahl"), QStringList{QStringLiteral("X1| 2|")});
}

// The side window follows every change of the group page.
TEST(GroupPage, TheSideWindowShowsTheMembersInStartNumberOrder) {
    GroupPageScreen s([](const store::WorkFolder& w) {
        addMembers(w, QStringLiteral("A"), 6);
        addMembers(w, QStringLiteral("B"), 1);
        addFree(w, 1);
    });
    s.click("Page1", "Cmd_Multi");
    groups::GruppenExtern* side = groups::GruppenExtern::instance();
    ASSERT_NE(side, nullptr);
    auto shown = [&](const QString& code) {
        QStringList out;
        const int row = side->overview().rowOf(code);
        // Places count from 1 up to the number filled. A code without a row gives a negative row
        // and so an empty list, which fails the comparison instead of reading outside the
        // overview.
        for (int k = 1; row >= 0 && k <= side->overview().filled(row); ++k) {
            out << side->overview().name(row, k).trimmed();
        }
        return out;
    };
    s.pick(QStringLiteral("A"));
    s.selectRows("Page1", "Lst_Gruppe", {1, 3});
    s.click("Page1", "CmdEntfernen");
    EXPECT_EQ(shown(QStringLiteral("A")),
              (QStringList{QStringLiteral("A-01"), QStringLiteral("A-03"), QStringLiteral("A-05"),
                           QStringLiteral("A-06")}));
    s.add(QStringLiteral("P01"));
    EXPECT_EQ(shown(QStringLiteral("A")).last(), QStringLiteral("P01"));
    // Row 0 is A-01. A had four members after the removal and five with P01, so it is back to four
    // after this move.
    s.moveTo({0}, QStringLiteral("B"));
    EXPECT_EQ(shown(QStringLiteral("B")),
              (QStringList{QStringLiteral("B-01"), QStringLiteral("A-01")}));
    EXPECT_EQ(shown(QStringLiteral("A")).size(), 4);

    // "Beenden" closes the side window.
    s.click("Page1", "Cmd_Ende");
    EXPECT_EQ(groups::GruppenExtern::instance(), nullptr);
}

// The side window's menu acts on the player drawn at the clicked line, through the group page
// and into tt_alle; a move into a group that the operator's prefix filter hides keeps the filter.
TEST(GroupPage, TheSideWindowsMenuRemovesAndMovesThePlayerClicked) {
    GroupPageScreen s([](const store::WorkFolder& w) {
        addMembers(w, QStringLiteral("J15A"), 5);
        addMembers(w, QStringLiteral("J15B"), 2);
        addMembers(w, QStringLiteral("M15"), 1);
    });
    s.click("Page1", "Cmd_Multi");
    groups::GruppenExtern* side = groups::GruppenExtern::instance();
    ASSERT_NE(side, nullptr);
    auto* grid = side->findChild<QTableWidget*>(QStringLiteral("Grid1"));
    auto* combo = side->findChild<QComboBox*>(QStringLiteral("Combo1"));
    // Right-clicks the given line in column 2 of a grid row and triggers the menu entry with that
    // text. Rows count from 0, lines from 1. A failed ASSERT leaves just this lambda, so the
    // checks after the call still run.
    auto choose = [&](int row, int line, const QString& entry) {
        const QPoint at = pointOnLine(grid, row, 2, line);
        ASSERT_GE(at.y(), 0);
        QTest::mousePress(grid->viewport(), Qt::RightButton, {}, at);
        auto* menu = side->findChild<QMenu*>(QStringLiteral("Menu_Spieler"));
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            if (a->text() == entry) a->trigger();
        }
        // The menu is looked up by name among the side window's children, so it is removed here;
        // otherwise the next call could find this one again.
        delete menu;
    };
    auto shown = [&](const QString& code) {
        QStringList out;
        const int row = side->overview().rowOf(code);
        for (int k = 1; row >= 0 && k <= side->overview().filled(row); ++k)
            out << side->overview().name(row, k).trimmed();
        return out;
    };

    // Four lines per group: the fourth line of J15A's five players.
    choose(0, 4, QStringLiteral("Spieler entfernen"));
    EXPECT_EQ(s.stored(QStringLiteral("J15A")),
              (QStringList{QStringLiteral("J15A-01=01"), QStringLiteral("J15A-02=02"),
                           QStringLiteral("J15A-03=03"), QStringLiteral("J15A-05=04")}));
    EXPECT_EQ(shown(QStringLiteral("J15A")),
              (QStringList{QStringLiteral("J15A-01"), QStringLiteral("J15A-02"),
                           QStringLiteral("J15A-03"), QStringLiteral("J15A-05")}));

    // Setting the index in code does not emit activated(), which Qt keeps for a choice by the
    // user, so it is emitted by hand. The prefix "J15" leaves J15A and J15B in the grid and hides
    // M15.
    combo->setCurrentIndex(combo->findText(QStringLiteral("J15")));
    emit combo->activated(combo->currentIndex());
    ASSERT_EQ(grid->rowCount(), 2);
    // Row 1 is J15B under the filter, and its second line is J15B-02. The menu entry fills the
    // target list on the group page, where the move is finished.
    choose(1, 2, QStringLiteral("Spieler verschieben"));
    auto* targets = s.control<QListWidget>("Page1", "Lst_Move");
    for (int i = 0; i < targets->count(); ++i) {
        if (targets->item(i)->data(Qt::UserRole).toString().trimmed() == u"M15")
            emit targets->itemDoubleClicked(targets->item(i));
    }
    EXPECT_EQ(s.stored(QStringLiteral("M15")),
              (QStringList{QStringLiteral("M15-01=01"), QStringLiteral("J15B-02=02")}));
    EXPECT_EQ(s.stored(QStringLiteral("J15B")), QStringList{QStringLiteral("J15B-01=01")});
    // The overview still finds M15 by its code while the grid hides it, so the filter narrows what
    // is drawn and not what is held.
    EXPECT_EQ(shown(QStringLiteral("M15")),
              (QStringList{QStringLiteral("M15-01"), QStringLiteral("J15B-02")}));
    EXPECT_EQ(shown(QStringLiteral("J15B")), QStringList{QStringLiteral("J15B-01")});
    // The filter stands as the operator set it.
    EXPECT_EQ(side->overview().filter(), QStringLiteral("J15"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("J15"));
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_TRUE(side->findChild<QPushButton*>(QStringLiteral("Cmd_Filter_aus"))->isEnabled());
}

// An order made with the mover bars becomes the start numbers at once.
TEST(GroupPage, TheMoverBarOrderIsWrittenAsTheStartNumbers) {
    GroupPageScreen s([](const store::WorkFolder& w) { addMembers(w, QStringLiteral("A"), 3); });
    s.pick(QStringLiteral("A"));
    auto* list = s.control<platform::DropList>("Page1", "Lst_Gruppe");
    // Takes the third item out and puts it on top, giving A-03, A-01, A-02. Moving items in code
    // does not go through the mover bars, so their signal is emitted by hand.
    list->insertTopLevelItem(0, list->takeTopLevelItem(2));
    emit list->reordered();
    EXPECT_EQ(s.stored(QStringLiteral("A")),
              (QStringList{QStringLiteral("A-03=01"), QStringLiteral("A-01=02"),
                           QStringLiteral("A-02=03")}));
}

TEST(GroupPage, TheHotKeysBelongToTheGroupPageOnly) {
    GroupPageScreen s([](const store::WorkFolder& w) { addFree(w, 1); });
    const QList<QShortcut*> keys = s.screen->findChildren<QShortcut*>();
    ASSERT_EQ(keys.size(), 2);
    // True when both shortcuts are on. The list of shortcuts is taken once, so the same two
    // objects are asked on each page and after the screen is closed.
    auto enabled = [&] { return keys[0]->isEnabled() && keys[1]->isEnabled(); };
    EXPECT_TRUE(enabled());
    s.click("Page1", "Cmd_StartNr");
    EXPECT_FALSE(enabled());
    s.click("Page4", "Cmd_P4_Abbr");
    EXPECT_TRUE(enabled());
    s.click("Page1", "Cmd_Ende");
    EXPECT_FALSE(enabled());
    s.click("Page5", "Cmd_Zuordnen");
    s.click("Page1", "Cmd_Ende");
    s.click("Page5", "Cmd_Beenden");
    // Leaves the page and then closes the screen. Written out in place of enabled() because both
    // shortcuts must be off here, not just one of them.
    EXPECT_FALSE(keys[0]->isEnabled() || keys[1]->isEnabled());
}
