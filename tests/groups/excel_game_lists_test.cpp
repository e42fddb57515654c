/*
 * Runs the two spreadsheet exports of groups, the game lists and the cross tables, on a small
 * tournament folder and checks the written workbook cell by cell. A test fills the folder through
 * the fixture's print folder, calls an export, and the fixture then reads back whichever file was
 * handed to the recording document opener last. Reading therefore has to follow its own export
 * directly. Messages are recorded as well, so a refused group can be checked by its text. Expected
 * positions are worked out from seat and game numbers, so a shift of one row or column in the
 * layout fails many checks at once.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <QDate>

#include "groups/collective_groups.h"
#include "groups/excel_game_lists.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/spreadsheet_export.h"
#include "print_fixture.h"
#include "store/store_error.h"
#include "support/xlsx_read_back.h"

namespace {

// The folder is declared first: members are destroyed in reverse order, so the opener and the
// message recorder end before the folder they were used with.
struct Export {
    PrintFolder p;
    platform::ScopedDocumentOpener opener;
    platform::ScopedMessages messages;

    // The groups are exported in the order given. Without a name a null string is passed, which
    // leaves the title cell A1 empty.
    XlsxReadBack gameLists(const QStringList& groups, const QString& name = {}) {
        groups::excel_spieleliste(p.f.folder(), groups, name);
        return read(QLatin1String(groups::kGameListFile));
    }
    XlsxReadBack crossTables(const QStringList& groups, const QString& name = {}) {
        groups::excel_tabellen(p.f.folder(), groups, name);
        return read(QLatin1String(groups::kCrossTableFile));
    }
    // Takes the last opened path, so several exports can share one fixture. With nothing opened
    // yet the index is -1, for which value() gives an empty string, and the name check below
    // fails.
    XlsxReadBack read(const QString& file) {
        // Every export is a file of its own, named after its kind.
        const QString path = opener->opened().value(opener->opened().size() - 1);
        // Cuts five characters, the length of ".xlsx", so that the stem alone is compared and a
        // file name that goes on after it still matches.
        const QString first = platform::exportPath(p.f.folder().dir(), file);
        EXPECT_TRUE(path.startsWith(first.left(first.size() - 5))) << path.toStdString();
        return readXlsx(path);
    }
    // Game a of the group's table gets the result (games of A, games of B).
    void result(const QString& code, int row, int a, int b) {
        // The callback is run for the records in turn and leaves all but the wanted one untouched;
        // row counts from 0. SÄTZE packs both numbers into one, so 1 and 3 become 13, which works
        // for single digits. The two separate fields must agree with it.
        p.edit(code, [&](store::Table& t, int r) {
            if (r != row) return;
            t.setInteger(r, u"SÄTZE", a * 10 + b);
            t.setInteger(r, "satz_a", a);
            t.setInteger(r, "satz_b", b);
        });
    }
};

// Row comes first, unlike in the written reference, and both count from 1: cellAt(4, 23) is "W4"
// and cellAt(24, 27) is "AA24".
QString cellAt(int row, int col) {
    return platform::columnName(col) + QString::number(row);
}

}  // namespace

// The frame both exports share: landscape, centred, today's date on the right of the header,
// the page of pages in the footer, the tournament name in A1.
TEST(ExcelGameLists, BothSheetsShareTheFrame) {
    Export e;
    e.p.group(QStringLiteral("A"), 4);
    // One fixture writes both kinds in turn, so the name check when reading also shows that the
    // second read did not pick up the first file.
    for (bool table : {false, true}) {
        SCOPED_TRACE(table);
        // The name is passed with a blank on both sides; A1 must show it trimmed.
        const XlsxReadBack x = table
                                   ? e.crossTables({QStringLiteral("A")}, QStringLiteral(" Pokal "))
                                   : e.gameLists({QStringLiteral("A")}, QStringLiteral(" Pokal "));
        EXPECT_EQ(x.page[u"orientation"].toString(), QStringLiteral("landscape"));
        EXPECT_TRUE(x.page[u"horizontalCentered"].toBool());
        // In a page header or footer "&R" opens the right-hand section, "&P" is the page number
        // and "&N" the number of pages.
        EXPECT_EQ(
            x.page[u"header"].toString(),
            QStringLiteral("&R") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(x.page[u"footer"].toString(), QStringLiteral("&R&P of &N"));
        EXPECT_EQ(x.text(QStringLiteral("A1")), QStringLiteral("Pokal"));
        EXPECT_TRUE(x.bold(QStringLiteral("A1")));
        EXPECT_EQ(x.size(QStringLiteral("A1")), 12);
    }
    const XlsxReadBack unnamed = e.gameLists({QStringLiteral("A")});
    EXPECT_EQ(unnamed.text(QStringLiteral("A1")), QString());
}

// Five players: rounds 1 to 5 with two games each; game numbers as a blank and three digits;
// a game won 3:1 by B shows "1:3", a game not played ":"; locked games are left out; the
// next group follows after two empty rows.
TEST(ExcelGameLists, TheGameListOfEachGroup) {
    Export e;
    e.p.group(QStringLiteral("G5"), 5);
    e.p.group(QStringLiteral("L"), 4);
    e.p.lockPlayer(QStringLiteral("L"), 4);
    // Record 0 is the first game of the first round. It alone gets a result, so the other nine
    // games must show the bare colon.
    e.result(QStringLiteral("G5"), 0, 1, 3);
    const XlsxReadBack x = e.gameLists({QStringLiteral("G5"), QStringLiteral("L")});

    EXPECT_EQ(x.text(QStringLiteral("D3")), QStringLiteral("Gruppe: G5"));
    EXPECT_TRUE(x.cell(QStringLiteral("D3"))[u"italic"].toBool());
    EXPECT_EQ(x.size(QStringLiteral("D3")), 12);
    EXPECT_EQ(x.border(QStringLiteral("A3"), "bottom"), QStringLiteral("medium"));
    // The heads are kept as narrow strings and decoded as UTF-8 because of the umlaut in "Sätze".
    const std::pair<const char*, const char*> heads[] = {{"B4", "Spiel"},  {"C4", "Nr."},
                                                         {"D4", "Name_A"}, {"G4", "Nr."},
                                                         {"H4", "Name_B"}, {"J4", "Sätze"}};
    for (const auto& [ref, text] : heads) {
        EXPECT_EQ(x.text(QLatin1String(ref)), QString::fromUtf8(text)) << ref;
        EXPECT_TRUE(x.bold(QLatin1String(ref)));
        EXPECT_EQ(x.size(QLatin1String(ref)), 9);
        EXPECT_EQ(x.border(QLatin1String(ref), "bottom"), QStringLiteral("medium"));
    }
    EXPECT_EQ(x.cell(QStringLiteral("D4"))[u"align"].toString(), QStringLiteral("center"));

    // The table itself supplies the expected players, and row follows the sheet beside it. It
    // starts at 5, just below the heads in row 4.
    const store::Table t = e.p.games(QStringLiteral("G5"));
    int row = 5;
    QStringList rounds;
    for (int r = 0; r < t.recordCount(); ++r) {
        // With five players one sits out, so a round has two games and an even record number opens
        // a round. The round has a title row of its own: title in row 5, games in 6 and 7, next
        // title in 8. After five rounds row stands at 20.
        if (r % 2 == 0) {
            rounds << x.text(cellAt(row, 1));
            EXPECT_EQ(x.size(cellAt(row, 1)), 8);
            EXPECT_DOUBLE_EQ(x.heights[QString::number(row)].toDouble(), 11.2);
            ++row;
        }
        SCOPED_TRACE(row);
        // The number is padded with zeros to three digits behind one blank, so record 0 shows "
        // 001".
        EXPECT_EQ(x.text(cellAt(row, 2)),
                  QStringLiteral(" %1").arg(r + 1, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(x.value(cellAt(row, 3)).toDouble(), double(t.intOr0(r, "nr_a")));
        EXPECT_EQ(x.text(cellAt(row, 4)), t.trimmed(r, "name_a"));
        EXPECT_EQ(x.text(cellAt(row, 5)), t.trimmed(r, "verein_a"));
        // Wingdings draws this letter as an arrow, so the text means something only together with
        // the font checked next.
        EXPECT_EQ(x.text(cellAt(row, 6)), QStringLiteral("è"));
        EXPECT_EQ(x.cell(cellAt(row, 6))[u"font"].toString(), QStringLiteral("Wingdings"));
        EXPECT_EQ(x.text(cellAt(row, 8)), t.trimmed(r, "name_b"));
        EXPECT_EQ(x.text(cellAt(row, 10)), r == 0 ? QStringLiteral("1:3") : QStringLiteral(":"));
        EXPECT_EQ(x.border(cellAt(row, 1), "right"), QStringLiteral("thin"));
        EXPECT_DOUBLE_EQ(x.heights[QString::number(row)].toDouble(), 12.2);
        ++row;
    }
    EXPECT_EQ(rounds, (QStringList{QStringLiteral("Runde:  1"), QStringLiteral("Runde:  2"),
                                   QStringLiteral("Runde:  3"), QStringLiteral("Runde:  4"),
                                   QStringLiteral("Runde:  5")}));
    // row already points past the group, so row - 1 is its last game, whose lower edge closes the
    // frame.
    EXPECT_EQ(x.border(cellAt(row - 1, 10), "bottom"), QStringLiteral("medium"));
    // Two empty rows, then the group with its locked player left out: 3 games, 3 rounds.
    EXPECT_FALSE(x.has(cellAt(row, 1)) && !x.text(cellAt(row, 1)).isEmpty());
    // Rows 20 and 21 stay empty and the title is in 22. The heads follow in row + 3 and the first
    // round in row + 4, the same spacing as in the first group.
    EXPECT_EQ(x.text(cellAt(row + 2, 4)), QStringLiteral("Gruppe: L"));
    int games = 0;
    // Four players meet in six games over three rounds. Player 4 is in one game of each round, so
    // three games remain. With three round titles they fill six rows, and the window of eight
    // covers them.
    for (int r = row + 4; r < row + 12; ++r) {
        // Round titles stand in column 1, so text in column 2 marks a game.
        if (!x.text(cellAt(r, 2)).isEmpty()) ++games;
        EXPECT_NE(x.text(cellAt(r, 4)), QStringLiteral("Spieler 4"));
        EXPECT_NE(x.text(cellAt(r, 8)), QStringLiteral("Spieler 4"));
    }
    EXPECT_EQ(games, 3);
}

// Twenty players: game numbers up to " 190"; the cross table reaches column AA, "Punkte" in
// column 23 and "Platz" in 27.
TEST(ExcelGameLists, TwentyPlayersReachColumnAA) {
    Export e;
    e.p.group(QStringLiteral("Z"), 20);
    const XlsxReadBack list = e.gameLists({QStringLiteral("Z")});
    bool last = false;
    // Searches the cells by value, which spares working out the row of the last game. Twenty
    // players give 20 * 19 / 2 = 190 games.
    for (auto it = list.cells.begin(); it != list.cells.end(); ++it)
        last = last || it.value().toObject()[u"v"].toString() == QStringLiteral(" 190");
    EXPECT_TRUE(last);

    const XlsxReadBack x = e.crossTables({QStringLiteral("Z")});
    EXPECT_EQ(x.text(QStringLiteral("B3")), QStringLiteral("Gruppe: Z"));
    EXPECT_EQ(x.size(QStringLiteral("B3")), 12);
    EXPECT_DOUBLE_EQ(x.heights[QStringLiteral("3")].toDouble(), 20);
    // Seat p stands in column 2 + p, so seat 1 is in C and seat 20 in V, and the five totals take
    // the columns 23 to 27 after it.
    EXPECT_EQ(x.text(QStringLiteral("C4")), QStringLiteral(" 01 "));
    EXPECT_EQ(x.text(QStringLiteral("V4")), QStringLiteral(" 20 "));
    const std::pair<int, const char*> totals[] = {
        {23, "Punkte"}, {24, "Sätze"}, {25, "S.Diff"}, {26, "d.Vgl"}, {27, "Platz"}};
    for (const auto& [col, text] : totals)
        EXPECT_EQ(x.text(cellAt(4, col)), QString::fromUtf8(text)) << col;
    // Seat p is in row 4 + p, which puts seat 20 in the last row, 24.
    EXPECT_EQ(x.text(QStringLiteral("A24")), QStringLiteral("20 "));
    EXPECT_EQ(x.cell(QStringLiteral("A24"))[u"font"].toString(), QStringLiteral("Courier New"));
    EXPECT_EQ(x.cell(QStringLiteral("AA24"))[u"font"].toString(), QStringLiteral("Courier New"));
    // The medium line closes the block of seats at V and the whole table at AA, while the totals
    // between them are parted by thin lines.
    EXPECT_EQ(x.border(QStringLiteral("V10"), "right"), QStringLiteral("medium"));
    EXPECT_EQ(x.border(QStringLiteral("AA10"), "right"), QStringLiteral("medium"));
    EXPECT_EQ(x.border(QStringLiteral("W10"), "right"), QStringLiteral("thin"));
    EXPECT_EQ(x.border(QStringLiteral("W24"), "bottom"), QStringLiteral("medium"));
    EXPECT_FALSE(x.has(QStringLiteral("AB4")));
}

// A result in both directions, the diagonal mark, an empty seat and a withdrawn player with
// their number only, and the collective group refused with a message.
TEST(ExcelGameLists, TheCrossTableOfEachGroup) {
    Export e;
    e.p.group(QStringLiteral("G5"), 5);
    e.p.lockPlayer(QStringLiteral("G5"), 2);
    // The game is found by its two players, as its record number depends on the schedule. The
    // result is entered once, with player 1 as A.
    e.p.edit(QStringLiteral("G5"), [](store::Table& t, int r) {
        if (t.intOr0(r, "nr_a") == 1 && t.intOr0(r, "nr_b") == 3) {
            t.setInteger(r, u"SÄTZE", 13);
            t.setInteger(r, "satz_a", 1);
            t.setInteger(r, "satz_b", 3);
        }
    });
    // The collective group is listed first, so the checks also show that its refusal does not stop
    // the export and that G5 still begins in row 3.
    groups::registerCollectiveGroup(e.p.f.folder(), QStringLiteral("___1"), 3);
    const XlsxReadBack x = e.crossTables({QStringLiteral("___1"), QStringLiteral("G5")});

    ASSERT_EQ(e.messages->count(), 1);
    EXPECT_EQ(e.messages->last().text,
              QStringLiteral("Für  '___1'   keine Tabellen-Darstellung möglich !"));
    EXPECT_EQ(e.messages->last().icon, platform::Icon::Stop);
    EXPECT_EQ(e.messages->last().title, QString());

    EXPECT_EQ(x.text(QStringLiteral("B3")), QStringLiteral("Gruppe: G5"));
    // Seats 1..6 in rows 5..10; seat p's column is 2 + p.
    EXPECT_EQ(x.text(QStringLiteral("E5")), QStringLiteral("1:3"));  // A's row, B's column
    // The same game seen from player 3's row, so the numbers are swapped.
    EXPECT_EQ(x.text(QStringLiteral("C7")), QStringLiteral("3:1"));  // B's row, A's column
    EXPECT_EQ(x.text(QStringLiteral("F5")), QString());              // not played
    // Seat 1 against itself. In Wingdings an "n" is drawn as a filled square.
    EXPECT_EQ(x.text(QStringLiteral("C5")), QStringLiteral("n"));
    EXPECT_EQ(x.cell(QStringLiteral("C5"))[u"font"].toString(), QStringLiteral("Wingdings"));
    // The name is padded to 20 characters and the club to 14, with a blank between, 35 in all.
    EXPECT_EQ(x.text(QStringLiteral("B5")), QStringLiteral("Spieler 1").leftJustified(20) + u' ' +
                                                QStringLiteral("Verein 1").leftJustified(14));
    EXPECT_EQ(x.text(QStringLiteral("A6")), QStringLiteral("02 "));
    EXPECT_EQ(x.text(QStringLiteral("B6")), QString());  // withdrawn
    EXPECT_EQ(x.text(QStringLiteral("D5")), QString());  // ... and their column
    // Five players are seated at six places, so an empty sixth seat still gets its number.
    EXPECT_EQ(x.text(QStringLiteral("A10")), QStringLiteral("06 "));
    EXPECT_EQ(x.text(QStringLiteral("B10")), QString());  // the bye seat
    EXPECT_FALSE(x.has(QStringLiteral("A11")) && !x.text(QStringLiteral("A11")).isEmpty());
    // Six seats end in column 8, so the totals run from column 9, I, to column 13, M.
    EXPECT_EQ(x.text(QStringLiteral("I4")), QStringLiteral("Punkte"));
    EXPECT_EQ(x.text(QStringLiteral("M4")), QStringLiteral("Platz"));
}

// The game list reads the group's game table, which a registered collective group alone does not
// bring with it. Where the cross tables refuse such a group with a message, this export throws. It
// is called directly, since the fixture's helper would go on to read a file, and nothing may have
// been opened.
TEST(ExcelGameLists, AMissingGameTableEndsTheExport) {
    Export e;
    groups::registerCollectiveGroup(e.p.f.folder(), QStringLiteral("___1"), 3);
    EXPECT_THROW(groups::excel_spieleliste(e.p.f.folder(), {QStringLiteral("___1")}, {}),
                 store::StoreError);
    EXPECT_TRUE(e.opener->opened().isEmpty());
}
