// Renaming and removing age classes: the class list, the questions, what lands in tt_alle.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "participant_tables.h"
#include "participants/age_class_rename.h"
#include "participants/age_class_rename_dialog.h"
#include "platform/recording_messages.h"
#include "shell/age_classes.h"
#include "support/folder_snapshot.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/typed_keys.h"
#include "support/unstorable.h"

using namespace participants;
using platform::Answer;

namespace {

// Class names in the list and in the code table fill the whole field width, so expected values
// need the trailing blanks to compare equal.
QString pad9(const char* text) {
    return padded(text, kAkWidth);
}

// Each test edits the grid of a real dialog over a small tt_alle, saves, and then compares the
// grid with what stored() reads back from disk.
class AgeClassRename : public ::testing::Test {
  protected:
    // The order of the rows counts: stored() returns them in this order, so index 0 is Abel and
    // index 5 is Dora. One row has no class at all, and one class starts with a blank.
    void SetUp() override {
        shell::writeAgeClassTable(folder.work());
        // Lea plays in two classes.
        folder.participants({
            {.gruppe = "A1", .name = "Abel", .club = "TTC", .ak = " B"},
            {.name = "Berg", .club = "TTC", .ak = "C", .ageGroup = "alt"},
            {.name = "Lea", .club = "SV", .ak = "C"},
            {.name = "Lea", .club = "SV", .ak = "Schüler"},
            {.name = "Ohne", .club = "SV"},
            {.name = "Dora", .club = "SV", .ak = "D"},
        });
    }

    // Takes the filter as it stands at this moment, so a test must set it beforehand. A second
    // call replaces the dialog and with it the widgets behind the three pointers.
    void open() {
        dialog = std::make_unique<AkRename>(folder.view(filter));
        dialog->show();
        grid = dialog->findChild<QTableWidget*>(QStringLiteral("Grid1"));
        codes = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
        save = dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Speichern"));
        ASSERT_TRUE(grid && codes && save);
    }
    // Looks a class up by its old name, leading blank included, because row numbers shift when the
    // list is rebuilt after a save. Gives -1 for an unknown class, which type() does not catch.
    int rowOf(const char* ak) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (grid->item(r, 1)->text() == QString::fromUtf8(ak)) return r;
        }
        return -1;
    }
    // Sets the cell directly, without opening an editor, so the editor's length limit plays no
    // part here.
    void type(const char* ak, const char* neu) {
        grid->item(rowOf(ak), 0)->setText(QString::fromUtf8(neu));
    }
    // Column 0 is the new name, 1 the old name and 2 the number of entries.
    QStringList gridColumn(int col) {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, col)->text();
        return out;
    }
    // tt_alle as it is on disk: ak and age group of each row.
    QStringList stored() {
        // Loaded again from the file, so an edit that only reached memory would show up as a
        // failure.
        const store::Table t = folder.reloaded();
        QStringList out;
        for (int r = 0; r < t.recordCount(); ++r) {
            // Trimming takes the trailing blanks but leaves the leading one: Abel reads " B|", and
            // a row with neither value reads "|".
            out << t.trimmed(r, "ak") + u'|' + t.trimmed(r, "age_group");
        }
        return out;
    }

    ParticipantFolder folder;
    store::RowFilter filter;
    std::unique_ptr<AkRename> dialog;
    // These three belong to the dialog and are valid only until the next open().
    QTableWidget* grid = nullptr;
    QComboBox* codes = nullptr;
    QPushButton* save = nullptr;
};

TEST_F(AgeClassRename, ClassListCountsEntriesPerClass) {
    const std::vector<AgeClassEntry> list =
        ageClassList(folder.session().get(QStringLiteral("tt_alle")));
    // Six participants give four classes with 1 + 2 + 1 + 1 = 5 entries; the one without a class
    // is not listed.
    ASSERT_EQ(list.size(), 4u);
    const struct {
        const char* ak;
        int anz;
    } expected[] = {{" B", 1}, {"C", 2}, {"D", 1}, {"Schüler", 1}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].akAlt, pad9(expected[i].ak));
        // The new name starts out equal to the old one, which is how a row without an edit looks.
        EXPECT_EQ(list[i].akNeu, list[i].akAlt);
        EXPECT_EQ(list[i].anz, expected[i].anz);
    }
}

TEST_F(AgeClassRename, TheDialogAtOpening) {
    open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Ak_Rename"));
    EXPECT_EQ(dialog->windowTitle(),
              QStringLiteral("Altersklassen  umbenennen. ( max = 9 Zeichen )"));
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), QStringLiteral("AK neu"));
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("AK alt"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Anz"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->toolTip(),
              QStringLiteral("Anz = Anzahl der Einträge ! (nicht der Altersklasse)"));
    // Sorted by name, where the leading blank puts " B" ahead of the letters.
    EXPECT_EQ(gridColumn(1), (QStringList{" B", "C", "D", "Schüler"}));
    EXPECT_EQ(gridColumn(2), (QStringList{"1", "2", "1", "1"}));
    // Only the new name may be edited; the old name says which participants a row stands for.
    EXPECT_FALSE(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(grid->item(0, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);

    // Every row of the code table, separators included, and nothing shown.
    const store::Table akx = store::Table::load(folder.tmp().file(QStringLiteral("ak_xcode.dbf")));
    EXPECT_EQ(codes->count(), akx.recordCount());
    EXPECT_EQ(codes->currentIndex(), -1);
    EXPECT_EQ(codes->maxVisibleItems(), 26);
    EXPECT_EQ(save->text(), QStringLiteral("Änderungen speichern"));
    EXPECT_EQ(
        save->toolTip(),
        QStringLiteral("Änderungen nur in Eingabe-Datei, nicht bei schon erstellten Gruppen:"));
    EXPECT_TRUE(save->isEnabled());
    ASSERT_TRUE(dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Eintragen")));
    EXPECT_EQ(dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Beenden"))->text(),
              QStringLiteral("BEENDEN"));
}

TEST_F(AgeClassRename, RenamingAsksAndSetsTheAgeGroupFromTheCodeTable) {
    // The first name is in the code table and brings its age group along, the second is not and
    // leaves the age group empty, and an empty name clears both fields. The question quotes the
    // old class without its leading blank.
    const struct {
        const char* neu;
        const char* question;
        const char* stored;  // Abel's row afterwards
    } cases[] = {
        {"Jungen 15", "\"B\"  wird nach: \"Jungen 15\"  umbenannt !", "Jungen 15|Jungen 15"},
        {"JungenU15", "\"B\"  wird nach: \"JungenU15\"  umbenannt !", "JungenU15|"},
        {"", "\"B\"  wird entfernt !", "|"},
    };
    for (const auto& c : cases) {
        // The previous case has renamed Abel's class on disk, so the tables are written anew
        // before the dialog reads them.
        SetUp();
        open();
        platform::ScopedMessages rec;
        rec->script(Answer::Yes);
        type(" B", c.neu);
        save->click();
        ASSERT_EQ(rec->count(), 1) << c.neu;
        EXPECT_EQ(rec->last().text, QString::fromUtf8(c.question));
        EXPECT_EQ(rec->last().title, QStringLiteral("ACHTUNG:"));
        EXPECT_EQ(rec->last().icon, platform::Icon::Question);
        EXPECT_EQ(rec->last().buttons, platform::Buttons::YesNo);
        EXPECT_EQ(stored()[0], QString::fromUtf8(c.stored)) << c.neu;
        EXPECT_FALSE(save->isEnabled());
    }
    // An emptied class is gone from the list.
    EXPECT_EQ(gridColumn(1), (QStringList{"C", "D", "Schüler"}));
}

TEST_F(AgeClassRename, OnlyTheRowsOfTheChangedClass) {
    // Hides both participants of class C, the very class that is renamed below.
    filter = [](const store::Table& t, int r) { return t.trimmed(r, "name") == u"Abel"; };
    open();
    platform::ScopedMessages rec;
    rec->script(Answer::Yes);
    type("C", "Jungen 15");
    save->click();
    // Both C rows, though the screen's filter shows only Abel; Lea's other class stays.
    EXPECT_EQ(stored(), (QStringList{" B|", "Jungen 15|Jungen 15", "Jungen 15|Jungen 15",
                                     "Schüler|", "|", "D|"}));
    // The list is read and sorted again after the save, so the new name moves behind D.
    EXPECT_EQ(gridColumn(1), (QStringList{" B", "D", "Jungen 15", "Schüler"}));
}

TEST_F(AgeClassRename, AnsweringNoWritesNothingAndDropsTheEdit) {
    open();
    platform::ScopedMessages rec;
    // The questions follow the rows of the grid: No falls to " B" and Yes to D.
    rec->script({Answer::No, Answer::Yes});
    type(" B", "X");
    type("D", "Y");
    save->click();
    EXPECT_EQ(rec->count(), 2);
    // Only Dora's row changes. Berg keeps the age group "alt", since the class was not renamed.
    EXPECT_EQ(stored(), (QStringList{" B|", "C|alt", "C|", "Schüler|", "|", "Y|"}));
    // The refused "X" has gone back to " B", while the accepted "Y" now stands last.
    EXPECT_EQ(gridColumn(0), (QStringList{" B", "C", "Schüler", "Y"}));
}

TEST_F(AgeClassRename, TwoClassesToOneNameBecomeOneRow) {
    open();
    platform::ScopedMessages rec;
    rec->script({Answer::Yes, Answer::Yes});
    type("C", "Jugend");
    type("D", "Jugend");
    save->click();
    EXPECT_EQ(gridColumn(1), (QStringList{" B", "Jugend", "Schüler"}));
    // Two entries from C and one from D add up to 3.
    EXPECT_EQ(gridColumn(2), (QStringList{"1", "3", "1"}));
}

// A class renamed into another class that is itself renamed in the same save keeps its own
// participants apart: C to D and D to E is not everything to E.
TEST_F(AgeClassRename, RenamingAlongAChainDoesNotMergeClasses) {
    open();
    platform::ScopedMessages rec;
    rec->script({Answer::Yes, Answer::Yes});
    type("C", "D");
    type("D", "E");
    save->click();
    // Renaming step by step on the same rows would turn C into D and then all three into E.
    // Instead Berg and Lea end in D and only Dora in E; Berg's "alt" goes, as the new class brings
    // no age group.
    EXPECT_EQ(stored(), (QStringList{" B|", "D|", "D|", "Schüler|", "|", "E|"}));
    EXPECT_EQ(gridColumn(2), (QStringList{"1", "2", "1", "1"}));
}

TEST_F(AgeClassRename, SavingWithoutChangesAsksNothing) {
    open();
    platform::ScopedMessages rec;
    save->click();
    EXPECT_EQ(rec->count(), 0);
    // Saving disables the button even when there was nothing to write.
    EXPECT_FALSE(save->isEnabled());
    // Typing enables it again.
    type("D", "E");
    EXPECT_TRUE(save->isEnabled());
}

TEST_F(AgeClassRename, CodeBoxEntriesSeparatorsIncluded) {
    open();
    platform::ScopedMessages rec;
    rec->script(Answer::Yes);
    // Nothing shown: nothing entered.
    dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Eintragen"))->click();
    // With no code selected the button leaves the grid as it was.
    EXPECT_EQ(grid->item(rowOf("D"), 0)->text(), QStringLiteral("D"));

    save->click();  // disable it first: the entry must enable it
    ASSERT_FALSE(save->isEnabled());
    // A separator line of the code box; its text is exactly nine characters long and so fits the
    // field uncut.
    const int sep = codes->findText(QStringLiteral("--> o.ctt"));
    ASSERT_GE(sep, 0);
    codes->setCurrentIndex(sep);
    // The code goes into the row of the current cell, so the class has to be selected first.
    grid->setCurrentCell(rowOf("D"), 0);
    dialog->findChild<QPushButton*>(QStringLiteral("Cmd_Eintragen"))->click();
    EXPECT_TRUE(save->isEnabled());
    rec->script(Answer::Yes);
    save->click();
    // The separator is treated like any other code: its text becomes Dora's class, and its age
    // group comes from the code table.
    EXPECT_EQ(stored()[5], QStringLiteral("--> o.ctt|--> keine Click-tt K"));
}

TEST_F(AgeClassRename, AtMostNineCharacters) {
    open();
    platform::ScopedMessages rec;
    rec->script(Answer::Yes);
    type("D", "Senioren 40 A");
    // Cut to the first nine characters, the ninth being the blank after "Senioren". As type()
    // bypasses the editor, the dialog itself must do the cutting.
    EXPECT_EQ(grid->item(rowOf("D"), 0)->text(), QStringLiteral("Senioren "));
    // The editor itself takes no more.
    grid->setCurrentCell(rowOf("D"), 0);
    grid->editItem(grid->item(rowOf("D"), 0));
    // The line edit exists only while the cell is being edited, so it can be found only after
    // editItem.
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->maxLength(), kAkWidth);
}

// A class name with a letter the table cannot hold is refused before any class is renamed,
// also when another class of the same save could be stored.
TEST_F(AgeClassRename, ALetterTheTableCannotHoldRenamesNothing) {
    // Both orders are covered: D stands below C in the grid and " B" above it, so the storable
    // rename of C comes once before and once after the refused one. The refusal names the
    // offending letter; the "í" in the first name passes.
    const struct {
        const char* ak;
        const char* neu;
        const char* letter;
    } cases[] = {{"D", "Dívky ę", "ę"}, {" B", "Łódź", "Ł"}};
    for (const auto& c : cases) {
        // A new dialog drops the edits of the previous case; the tables need no rewriting, because
        // a refused save left them alone.
        open();
        platform::ScopedMessages rec;
        rec->script({Answer::Yes, Answer::Yes});
        type("C", "Jugend");
        grid->setCurrentCell(rowOf(c.ak), 0);
        grid->editItem(grid->item(rowOf(c.ak), 0));
        auto* editor = grid->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        // Selected so that the typed text replaces the old name rather than adding to it.
        editor->selectAll();
        keys(editor, QString::fromUtf8(c.neu));
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid takes the typed text once the editor has closed.
        QTableWidgetItem* item = grid->item(rowOf(c.ak), 0);
        // Saving before the text has arrived in the cell would test the rename of C alone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return item->text() == QString::fromUtf8(c.neu); }));
        const auto before = folderSnapshot(folder.tmp().path());
        save->click();
        // The refusal is the only message: it comes before any question, so the scripted answers
        // are not asked for.
        EXPECT_EQ(rec->texts(), QStringList{unstorableRefusal(c.letter)}) << c.neu;
        // Compares the whole folder, so a change to another table would be noticed too.
        EXPECT_EQ(folderSnapshot(folder.tmp().path()), before) << c.neu;
        EXPECT_EQ(stored(), (QStringList{" B|", "C|alt", "C|", "Schüler|", "|", "D|"})) << c.neu;
    }
}

TEST(AgeClassCodes, AgeGroupOfTheNewClass) {
    const std::vector<AgeCode> codes = {{pad9("Jugend"), QStringLiteral("Jugend 18")},
                                        {pad9("Jugend"), QStringLiteral("Jugend 19")},
                                        {pad9("Jung"), QStringLiteral("Kurz")}};
    // The name is given without padding and still finds the padded code; of two entries with the
    // same code the first one counts.
    EXPECT_EQ(ageGroupForNewClass(codes, QStringLiteral("Jugend")), QStringLiteral("Jugend 18"));
    // Only the beginning of a code, which is not a match.
    EXPECT_EQ(ageGroupForNewClass(codes, QStringLiteral("Jug")), QString());
    // Matches its own entry although "Jugend" shares its first two letters and stands earlier.
    EXPECT_EQ(ageGroupForNewClass(codes, QStringLiteral("Jung")), QStringLiteral("Kurz"));
    EXPECT_EQ(ageGroupForNewClass(codes, QString()), QString());
}

}  // namespace
