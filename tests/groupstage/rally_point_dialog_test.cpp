/*
 * Exercises groupstage::InputBall, the dialog that adds single game scores to matches whose match
 * score is already stored. The fixture builds a group table, opens the dialog on it and operates
 * its widgets. Results are then compared in the table in memory, in the file on disk and in the
 * list on screen, and messages are read back from a recorder. Tests call open() themselves, so
 * they can store games in the table before the dialog reads it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "game_table_fixture.h"
#include "groupstage/rally_point_dialog.h"
#include "platform/recording_messages.h"
#include "support/folder_snapshot.h"
#include "support/named_child.h"
#include "support/qt_print.h"
#include "support/temp_folder.h"
#include "support/typed_keys.h"
#include "support/unstorable.h"

using groupstage::BallComparison;
using groupstage::InputBall;

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// Three totally equal players 1, 2, 3 with their mutual games entered as match scores only
// (rows 0, 1, 2, game numbers 1, 2, 3), and their games against player 4 (rows 3 to 5).
class RallyEntry : public ::testing::Test {
  protected:
    // Player 1 beats 2, 2 beats 3 and 3 beats 1, each by three games to one. Within the trio
    // everyone therefore has one win and 4:4 games (player 1: 3:1 plus 1:3), and match scores
    // alone cannot rank them. Player 4 loses 0:3 to each of them, which shifts nothing between the
    // three.
    void SetUp() override {
        group.score(1, 2, 3, 1);
        group.score(2, 3, 3, 1);
        group.score(1, 3, 1, 3);
        group.score(1, 4, 3, 0);
        group.score(2, 4, 3, 0);
        group.score(3, 4, 3, 0);
        group.save();
    }
    // The default tie is the one SetUp creates. A second call in the same test builds the new
    // dialog before the old one is destroyed; both work on the same table, so games stored earlier
    // remain.
    void open(int winningGames = 3, bool clickBall = false,
              BallComparison tie = {3, {1, 2, 3}, true}) {
        dialog =
            std::make_unique<InputBall>(group.table(), group.code(), winningGames, clickBall, tie);
        dialog->show();
    }
    template <class T>
    T* child(const char* name) {
        return namedChild<T>(dialog, name);
    }
    QTableWidget* list() { return child<QTableWidget>("Grid1"); }
    QLineEdit* entryField() { return child<QLineEdit>("Ergebnis"); }
    QString entry() { return entryField()->text(); }
    // Columns 0 to 6 describe the match, so game k sits in column 6 + k. Column 6 is also where
    // the dialog puts the cursor itself.
    void select(int listRow, int column = 6) { list()->setCurrentCell(listRow, column); }
    // Works on the current list row, so choose the row first: moving the cursor rewrites the entry
    // with that row's stored games, and the text set here would be lost.
    void takeOver(const QString& typed) {
        entryField()->setText(typed);
        QTest::mouseClick(child<QPushButton>("Cmd_input"), Qt::LeftButton);
    }
    QPushButton* key(const char* caption) {
        for (QPushButton* b : child<QWidget>("Cmd10erBlock")->findChildren<QPushButton*>()) {
            if (b->text() == QString::fromLatin1(caption)) return b;
        }
        ADD_FAILURE() << "no key " << caption;
        return nullptr;
    }
    // Reads the fields untrimmed from the table in memory. A game takes four characters, two for
    // each side and right-aligned: 11:8 is "11 8", 7:11 is " 711", and an unplayed game is four
    // blanks.
    QStringList stored(int row) {
        QStringList out;
        for (int k = 1; k <= 9; ++k) {
            out << group.table().text(row, QStringLiteral("satz_%1").arg(k));
        }
        return out;
    }
    // Loads the file anew, so agreement with stored() shows that the dialog has saved its change
    // as well.
    QStringList reloaded(int row) {
        const store::Table t = store::Table::load(group.table().path());
        QStringList out;
        for (int k = 1; k <= 9; ++k) out << t.text(row, QStringLiteral("satz_%1").arg(k));
        return out;
    }
    static QStringList games(std::initializer_list<const char*> played) {
        QStringList out;
        for (const char* g : played) out << QString::fromLatin1(g);
        while (out.size() < 9) out << QStringLiteral("    ");
        return out;
    }
    void editCell(int listRow, int game, const QString& text) {
        list()->item(listRow, 6 + game)->setText(text);
        QApplication::processEvents();
    }
    QString refusal(int spiel, int a, int b, const QString& reason) {
        return QStringLiteral("Spiel: %1   ").arg(spiel) + FixtureGroup::name(a).leftJustified(20) +
               QStringLiteral(" - ") + FixtureGroup::name(b).leftJustified(20) +
               u8("\n\n Eingabe Einzelergebniss fehlerhaft !!\n\n") + reason;
    }

    // The order of these members matters. The group's table lies in the folder and the dialog
    // works on that table; destruction runs in reverse, so the dialog goes first and the folder
    // last.
    TempFolder tmp;
    FixtureGroup group{tmp, QStringLiteral("J15")};
    platform::ScopedMessages messages;
    std::unique_ptr<InputBall> dialog;
};

}  // namespace

TEST_F(RallyEntry, ControlsCarryTheirCaptionsAndTooltips) {
    open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("input_ball"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Satzeingabe:  (z.B.:   8,-6,-9,11,8)"));
    EXPECT_EQ(child<QLabel>("Label_gruppe")->text(), QStringLiteral("J15"));
    QStringList labels;
    for (QLabel* l : dialog->findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains(u8("Genaue Satzeingabe für Ballauswertung:")));
    EXPECT_TRUE(labels.contains(u8("Nur die Spiele, der betroffenen  Spieler untereinander !!")));
    EXPECT_TRUE(labels.contains(u8("Spiel:")));
    EXPECT_TRUE(labels.contains(u8("Eingabe der Sätze")));
    EXPECT_EQ(child<QPushButton>("Cmd_input")->text(), u8("in Tabelle übertragen"));
    EXPECT_EQ(child<QPushButton>("Cmd_input")->toolTip(),
              u8("Eingabe in obige Tabelle eintragen."));
    EXPECT_EQ(child<QPushButton>("Cmd_Clear")->toolTip(), u8("Eingabe löschen."));
    EXPECT_EQ(child<QPushButton>("Cmd_Beenden")->text(),
              u8("Eingabe beendet. Formular schließen."));
    EXPECT_EQ(entryField()->toolTip(), u8("z.B:  Sätze 3:1  =  8,6,-5,9"));
    EXPECT_EQ(child<QToolButton>("Img_Hilfe")->toolTip(),
              u8("Klicken für eine kurze Erklärung zur Eingabe."));

    QStringList headers;
    for (int c = 0; c < list()->columnCount(); ++c)
        headers << list()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(headers, (QStringList{"Runde", "Nr.A", " Spieler A", "Nr.B", " Spieler B",
                                    u8("Sätze"), "Spiel", "1.Satz", "2.Satz", "3.Satz", "4.Satz",
                                    "5.Satz", "6.Satz", "7.Satz"}));
    EXPECT_EQ(list()->item(2, 5)->text(), QStringLiteral("1:3"));
    EXPECT_FALSE(list()->item(0, 5)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(list()->item(0, 7)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(list()->currentColumn(), 6);
    EXPECT_EQ(child<QLineEdit>("Txt_Spiel")->text(), QStringLiteral("1"));

    QTest::mouseClick(child<QToolButton>("Img_Hilfe"), Qt::LeftButton);
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().title, QStringLiteral("Kurz-Info:"));
    EXPECT_EQ(messages->last().text,
              u8("Linke  Mousetaste   ergibt  'positiven Satz' (ohne Vorzeichen)\n"
                 "Rechte Mousetaste ergibt 'negativen Satz' (minus Vorzeichen)\n"
                 "(z.B.:  8,-6,-9,10,7  Kommas werden autom. gesetzt.) "));

    QTest::mouseClick(child<QPushButton>("Cmd_Beenden"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

// The marks run from game 4 to game 2n - 1, the last one possible with n winning games: n = 4
// marks 4 to 7, n = 5 marks 4 to 9, and n = 2 ends at game 3 and marks none. Seven game columns
// are shown until n = 5 needs nine.
TEST_F(RallyEntry, ColumnsAMatchCanReachAreMarked) {
    struct Case {
        int n;
        int columns;
        std::vector<int> marked;  // games
    };
    const Case cases[] = {
        {2, 7, {}},
        {3, 7, {4, 5}},
        {4, 7, {4, 5, 6, 7}},
        {5, 9, {4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        open(c.n);
        ASSERT_EQ(list()->columnCount(), 7 + c.columns) << c.n;
        for (int game = 1; game <= c.columns; ++game) {
            const bool marked = std::find(c.marked.begin(), c.marked.end(), game) != c.marked.end();
            const int col = 6 + game;
            EXPECT_EQ(list()->horizontalHeaderItem(col)->font().bold(), marked) << c.n << game;
            const QBrush bg = list()->item(0, col)->background();
            EXPECT_EQ(bg.style() != Qt::NoBrush && bg.color() == QColor(225, 255, 255), marked)
                << c.n << " " << game;
        }
    }
}

TEST_F(RallyEntry, OnlyTheMutualGamesOfTheTieGroup) {
    open();
    EXPECT_EQ(dialog->rows(), (std::vector<int>{0, 1, 2}));

    TempFolder other;
    FixtureGroup five(other, QStringLiteral("J16"));
    five.score(1, 6, 3, 0);
    // Pairs each player with the next two in a circle of five: 4 meets 5 and 1, 5 meets 1 and 2.
    // That yields each of the 5 * 4 / 2 = 10 pairings once, in rows 1 to 10.
    for (int i = 1; i <= 5; ++i) {
        five.score(i, i % 5 + 1, 3, 0);
        five.score(i, (i + 1) % 5 + 1, 3, 0);
    }
    InputBall d(five.table(), five.code(), 3, false, {5, {1, 2, 3, 4, 5}, true});
    EXPECT_EQ(d.rows().size(), 10u);
    EXPECT_EQ(d.rows().front(), 1);  // the game against player 6 is not among them
}

TEST_F(RallyEntry, WithoutThreeOrFiveEqualPlayersNothingCanBeEntered) {
    open(3, false, {0, {}, false});
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().kind, platform::Message::Kind::Timed);
    EXPECT_EQ(messages->last().timeoutMs, 800);
    EXPECT_EQ(messages->last().title, QString());
    EXPECT_EQ(messages->last().text, u8("Eingabe Beenden !!   Nur für 3 oder 5 total Gleiche !"));
    EXPECT_EQ(list()->rowCount(), 0);
    takeOver(QStringLiteral("8,-7,9,5"));
    EXPECT_FALSE(dialog->changed());
}

TEST_F(RallyEntry, AcceptedGamesAreWrittenAndTheListMovesOn) {
    open();
    // A number is the loser's points, and a minus sign marks a game lost by the first player. So 8
    // becomes 11:8, -7 becomes 7:11, 9 becomes 11:9 and 5 becomes 11:5, which adds up to the
    // stored 3:1.
    takeOver(QStringLiteral("8,-7,9,5"));
    EXPECT_EQ(messages->count(), 0);
    const QStringList expected = games({"11 8", " 711", "11 9", "11 5"});
    EXPECT_EQ(stored(0), expected);
    EXPECT_EQ(reloaded(0), expected);
    // The match score is kept as one number, ten times A's games plus B's: 3:1 is 31.
    EXPECT_EQ(group.table().intOr0(0, u"SÄTZE"), 31);
    EXPECT_EQ(list()->item(0, 7)->text(), QStringLiteral("11: 8"));
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(list()->currentColumn(), 6);
    EXPECT_TRUE(dialog->changed());

    // More games than the stored score allows are cut off.
    takeOver(QStringLiteral("8,-7,9,5,6"));
    // A stored 3:1 has room for four games, so the fifth value, 6, is dropped and the first four
    // are kept.
    EXPECT_EQ(stored(1), expected);
    EXPECT_EQ(list()->currentRow(), 2);
    takeOver(QStringLiteral("-8,7,-9,-5"));
    EXPECT_EQ(stored(2), games({" 811", "11 7", " 911", " 511"}));
    EXPECT_EQ(list()->currentRow(), 2);  // stays on the last game
}

TEST_F(RallyEntry, RefusedEntriesLeaveTheStoredGamesAsTheyWere) {
    groupstage::writeGames(group.table(), 2, {{8, 11}, {11, 7}, {9, 11}, {5, 11}});
    groupstage::writeGames(group.table(), 0, {{11, 8}, {7, 11}, {11, 9}, {11, 5}});
    const QStringList before0 = stored(0);
    const QStringList before2 = stored(2);
    open();
    struct Case {
        int listRow;
        const char* typed;
        const char* reason;
    };
    // The first entry gives 3:1 where 1:3 is stored. The second has the right total, but 8, 9, 5
    // already ends the match at 3:0, so no fourth game can follow. In the third the missing comma
    // makes "8-7" count as one won game, which leaves three wins. An empty entry counts as 0:0 and
    // does not delete the stored games.
    const Case cases[] = {
        {2, "8,-7,9,5", " Eingabe würde 3:1  in Sätzen bedeuten."},
        {0, "8,9,5,-7", " Eingabe würde 3:1  in Sätzen bedeuten."},
        {0, "8-7,9,5", " Eingabe würde 3:0  in Sätzen bedeuten."},
        {0, "", " Eingabe würde 0:0  in Sätzen bedeuten."},
    };
    for (const Case& c : cases) {
        select(c.listRow);
        messages->clear();
        takeOver(QString::fromLatin1(c.typed));
        ASSERT_EQ(messages->count(), 1) << c.typed;
        EXPECT_EQ(messages->last().title, QStringLiteral("ACHTUNG"));
        const int a = c.listRow == 0 ? 1 : c.listRow == 1 ? 2 : 1;
        const int b = c.listRow == 0 ? 2 : 3;
        EXPECT_EQ(messages->last().text, refusal(c.listRow + 1, a, b, u8(c.reason))) << c.typed;
        EXPECT_EQ(list()->currentRow(), c.listRow);
        EXPECT_EQ(list()->currentColumn(), 6);
    }
    EXPECT_EQ(stored(0), before0);
    EXPECT_EQ(stored(2), before2);
    EXPECT_FALSE(dialog->changed());
}

TEST_F(RallyEntry, GamesAreScoredByTheGroupsPointSystem) {
    open(3, true);
    takeOver(QStringLiteral("8,-13,9,5"));
    EXPECT_EQ(stored(0), games({"15 8", "1315", "15 9", "15 5"}));

    messages->clear();
    // The accepted entry moved the list on, so this one is for row 1. In games to 15 the loser can
    // have 14 at most, from 15:14, and one value too high refuses the whole entry.
    takeOver(QStringLiteral("8,-7,15,5"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_EQ(messages->last().title, QStringLiteral("Eingabe Fehlerhaft !"));
    EXPECT_TRUE(messages->last().text.startsWith(u8("Eingabe Satz max = 14  (wegen 15:14")));
    EXPECT_EQ(stored(1), games({}));

    // In games to 11 the winner of a long game is two points ahead, so 97 stands for 99:97. For 98
    // the winner would need 100, which does not fit the two characters a side has in the table.
    open(3, false);
    select(1);
    messages->clear();
    takeOver(QStringLiteral("8,-7,98,5"));
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->last().text.startsWith(u8("Eingabe Satz max = 97  (wegen 99:97")));
    EXPECT_EQ(stored(1), games({}));
}

TEST_F(RallyEntry, MovingTheCursorShowsTheStoredGames) {
    groupstage::writeGames(group.table(), 1, {{11, 8}, {7, 11}, {13, 11}});
    open();
    select(1, 3);
    // The stored games are turned back into entry form, so 13:11 shows as 11. Three games do not
    // complete this match's 3:1, yet they are shown as they are.
    EXPECT_EQ(entry(), QStringLiteral("8,-7,11"));
    EXPECT_EQ(child<QLineEdit>("Txt_Spiel")->text(), QStringLiteral("2"));
    select(0, 8);
    EXPECT_EQ(entry(), QString());
}

TEST_F(RallyEntry, KeypadMiddleClickAndMinusKey) {
    open();
    QTest::mouseClick(key("8"), Qt::LeftButton);
    QTest::mouseClick(key("7"), Qt::RightButton);
    QTest::mouseClick(key("9"), Qt::LeftButton);
    EXPECT_EQ(entry(), QStringLiteral("8,-7,9"));
    // The click lands on the dialog itself. It removes the last game together with its comma, and
    // when one game is left it empties the entry.
    QTest::mouseClick(dialog.get(), Qt::MiddleButton, {}, QPoint(1, 1));
    EXPECT_EQ(entry(), QStringLiteral("8,-7"));
    entryField()->setText(QStringLiteral("8"));
    QTest::mouseClick(dialog.get(), Qt::MiddleButton, {}, QPoint(1, 1));
    EXPECT_EQ(entry(), QString());
    QTest::mouseClick(key("5"), Qt::LeftButton);
    QTest::mouseClick(key("-"), Qt::LeftButton);
    EXPECT_EQ(entry(), QStringLiteral("5-"));
    QTest::mouseClick(key(","), Qt::LeftButton);
    EXPECT_EQ(entry(), QStringLiteral("5-,"));
}

TEST_F(RallyEntry, CellEditsGoThroughTheSameCheck) {
    groupstage::writeGames(group.table(), 0, {{11, 8}, {7, 11}, {11, 9}, {11, 5}});
    open();
    // A corrected game that keeps the match score.
    editCell(0, 1, QStringLiteral("12:10"));
    EXPECT_EQ(messages->count(), 0);
    EXPECT_EQ(stored(0), games({"1210", " 711", "11 9", "11 5"}));
    EXPECT_EQ(reloaded(0), stored(0));
    EXPECT_TRUE(dialog->changed());

    struct Case {
        int game;
        const char* text;
        const char* reason;
    };
    // The cases start from 12:10, 7:11, 11:9, 11:5. Winning game 2 would make 4:0, emptying game 4
    // leaves 2:1, and a fifth game won makes 4:1, none of which is the stored 3:1. Emptying game 2
    // leaves a gap before game 3, and 11:10 lacks the lead of two points.
    const Case cases[] = {
        {2, "11:7", " Eingabe würde 4:0  in Sätzen bedeuten."},
        {4, "", " Eingabe würde 2:1  in Sätzen bedeuten."},
        {2, "", " Die Sätze müssen lückenlos eingetragen sein !"},
        {2, "11:10", " 2.Satz  11:10  ist kein gültiger Satz !"},
        {5, "11:3", " Eingabe würde 4:1  in Sätzen bedeuten."},
    };
    for (const Case& c : cases) {
        messages->clear();
        editCell(0, c.game, QString::fromLatin1(c.text));
        ASSERT_EQ(messages->count(), 1) << c.text;
        EXPECT_EQ(messages->last().text, refusal(1, 1, 2, u8(c.reason))) << c.text;
        EXPECT_EQ(stored(0), games({"1210", " 711", "11 9", "11 5"})) << c.text;
        // A refused cell goes back to its old text. Game 5 had none, and it must not reach the
        // index, because the list holds four entries.
        EXPECT_EQ(
            list()->item(0, 6 + c.game)->text(),
            c.game <= 4 ? QStringList({"12:10", " 7:11", "11: 9", "11: 5"})[c.game - 1] : QString())
            << c.text;
    }
}

TEST_F(RallyEntry, ReturnAndEnterKeyTakeTheEntryOver) {
    open();
    entryField()->setText(QStringLiteral("8,-7,9,5"));
    // Return has to take the entry over without closing the dialog, which a default button in a
    // QDialog could otherwise do.
    QTest::keyClick(entryField(), Qt::Key_Return);
    EXPECT_EQ(stored(0), games({"11 8", " 711", "11 9", "11 5"}));
    EXPECT_TRUE(dialog->isVisible());
    entryField()->setText(QStringLiteral("8,-7,9,5"));
    QTest::mouseClick(key("E N T E R"), Qt::LeftButton);
    EXPECT_EQ(stored(1), games({"11 8", " 711", "11 9", "11 5"}));
}

// A letter that the tables cannot hold, typed into the entry, is refused with its reason before
// the games are read; the game table stays as it was and the list stays on the game.
TEST_F(RallyEntry, ALetterTheTablesCannotHoldIsRefusedAndWritesNothing) {
    open();
    for (const auto& c : kUnstorableScoreEntries) {
        select(0);
        entryField()->clear();
        keys(entryField(), u8(c.typed));
        // Taken after the typing and just before Return, so the later comparison covers what the
        // take-over does to the whole folder.
        const auto before = folderSnapshot(tmp.path());
        messages->clear();
        QTest::keyClick(entryField(), Qt::Key_Return);
        EXPECT_EQ(messages->texts(), QStringList{unstorableRefusal(c.letter)}) << c.typed;
        EXPECT_EQ(stored(0), games({})) << c.typed;
        EXPECT_EQ(list()->currentRow(), 0) << c.typed;
        EXPECT_EQ(folderSnapshot(tmp.path()), before) << c.typed;
    }
    EXPECT_FALSE(dialog->changed());
}
