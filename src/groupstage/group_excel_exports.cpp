/*
 * Lays out group standings, game lists and cross tables on one spreadsheet, then saves and opens
 * it. writeExcelExport picks one of the excel_ functions, which set up the page, stack one block
 * per group and finish with column widths and the tournament name. The blocks share a running row
 * number: each block function takes its title row and returns the row where the next title goes.
 * The distance between that row and the last used one differs by block type, and the callers
 * subtract it again to find the range to fit.
 */
#include "groupstage/group_excel_exports.h"

#include <QDate>
#include <algorithm>
#include <optional>

#include "groupstage/cross_table.h"
#include "groupstage/standings.h"
#include "groupstage/standings_fields.h"
#include "platform/spreadsheet_export.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace groupstage {

using platform::CellRange;
using platform::Line;
using platform::Side;

namespace {

// Rows and columns count from 1. Row 1 takes the tournament name and row 2 stays blank, so the
// first block title stands in row 3.
constexpr int kFirstRow = 3;
const QColor kPlaceHead(255, 255, 128);
const QColor kHeadToHeadHead(255, 255, 200);
const QColor kListHead(255, 255, 225);
const QColor kSingleHead(255, 255, 160);
const QColor kScoreHead(255, 225, 160);
const QColor kGameHead(255, 200, 200);
const QColor kPlaceCell(200, 255, 255);
const QColor kCrossCell(220, 255, 220);

// Pads with blanks but never cuts: 7 in three places gives "  7", 1234 stays "1234".
QString num(long long v, int places) {
    return QString::number(v).rightJustified(places, u' ');
}

// Splits a score held as 10 * a + b: 31 gives "3:1" and 3 gives "0:3". Zero means no result and
// gives an empty text, which the callers test for.
QString scoreForm(long long s) {
    if (s == 0) return {};
    return QString::number(s / 10) + u':' + QString::number(s % 10);
}

// Both halves with two digits ("11:08"), however the field pads them.
QString gameScoreForm(const QString& satz) {
    const auto half = [](const QString& h) {
        return QStringLiteral("%1").arg(h.trimmed().toInt(), 2, 10, QLatin1Char('0'));
    };
    // The field is cut by position, not at a separator: "11 8" falls into "11" and " 8" and gives
    // "11:08", " 711" gives "07:11". A half that is no number counts as 00, so callers must sort
    // out blank fields first.
    return half(satz.left(2)) + u':' + half(satz.mid(2, 2));
}

// The zeros also stand for a group that tt_ausw does not list, see value_or in excel_tabelle_neu.
struct GroupRow {
    int seats = 0;
    int winningGames = 0;
};

// Gives the first undeleted row with this code. Both codes are trimmed before comparing, since
// either may carry padding blanks. A missing tt_ausw and an unlisted group both give nullopt, not
// an error.
std::optional<GroupRow> groupRow(const store::WorkFolder& work, const QString& code) {
    const QString file = work.find(QString::fromLatin1(tables::kTtAusw));
    if (file.isEmpty()) return std::nullopt;
    const store::Table ausw = store::Table::load(file);
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (!ausw.isDeleted(r) && ausw.text(r, "gruppe").trimmed() == code.trimmed()) {
            return GroupRow{static_cast<int>(ausw.intOr0(r, "gr_sys")),
                            static_cast<int>(ausw.intOr0(r, "t2_5satz"))};
        }
    }
    return std::nullopt;
}

// Unlike groupRow this throws when the table is missing, because a block cannot be drawn without
// its data. The exception ends the whole export, not just this group.
store::Table loadTable(const store::WorkFolder& work, const QString& name) {
    const QString file = work.find(store::WorkFolder::tableFileName(name));
    if (file.isEmpty()) {
        throw store::StoreError(QStringLiteral("Die Tabelle '%1' fehlt.").arg(name));
    }
    return store::Table::load(file);
}

// Gives record numbers in stored order, without sorting. The "sperr" field is read only with
// unlockedOnly; the standings are asked without it, the game list with it.
std::vector<int> liveRows(const store::Table& t, bool unlockedOnly) {
    std::vector<int> rows;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r) || (unlockedOnly && t.isTrue(r, "sperr"))) continue;
        rows.push_back(r);
    }
    return rows;
}

void frameSheet(platform::Sheet& sheet) {
    platform::PageSetup& page = sheet.page();
    page.orientation = platform::Orientation::Landscape;
    // "&R" is the spreadsheet code that puts what follows into the right part of the page header;
    // here that is the day of the export.
    page.header =
        QStringLiteral("&R") +
        platform::headerLiteral(QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
    page.footer = QLatin1String(platform::kPageOfPagesFooter);
    page.centerHorizontally = true;
}

// Must come after all blocks, since the column widths follow from the cell contents.
void finishSheet(platform::Sheet& sheet, const CellRange& fit, const QString& turnierName) {
    // With no block written the range ends above its first row, for example rows 3 to 0 for an
    // empty game list, and nothing is fitted.
    if (fit.lastRow >= fit.firstRow) sheet.fitColumns(fit);
    // After the fitting, so that the name does not widen column A.
    sheet.setText(1, 1, turnierName);
    sheet.style(1, 1).fontSize = 12;
    sheet.style(1, 1).bold = true;
}

// A value that is not marked as text: a whole number lands as a number, as the spreadsheet
// program would take it; scores such as " 1:0" stay texts rather than becoming clock times.
void plain(platform::Sheet& sheet, int row, int col, const QString& value) {
    bool isNumber = false;
    // Trimmed first, so the padded texts from num become numbers too: "  12" is stored as 12. An
    // empty text is no number and goes in as text.
    const int n = value.trimmed().toInt(&isNumber);
    if (isNumber) {
        sheet.setNumber(row, col, n);
    } else {
        sheet.setText(row, col, value);
    }
}

void center(platform::Sheet& sheet, int row, int col) {
    sheet.style(row, col).align = platform::Align::Center;
}

// The letter is only a carrier for the symbol: in Wingdings "è" shows as an arrow to the right and
// "n" as a filled square. Without the font the bare letter would appear.
void wingdings(platform::Sheet& sheet, int row, int col, const QString& mark) {
    sheet.setText(row, col, mark);
    sheet.style(row, col).fontName = QStringLiteral("Wingdings");
    center(sheet, row, col);
}

void fill(platform::Sheet& sheet, const CellRange& range, const QColor& color) {
    sheet.styleRange(range, [&](platform::CellStyle& s) { s.fill = color; });
}

void title(platform::Sheet& sheet, int row, int col, const QString& text) {
    sheet.setText(row, col, text);
    sheet.style(row, col).fontSize = 12;
    sheet.style(row, col).bold = true;
    sheet.style(row, col).italic = true;
}

// Returns the next free row.
int placementBlock(platform::Sheet& sheet, int row, const QString& code, const store::Table& s,
                   const std::vector<int>& rows) {
    constexpr int last = 11;  // K
    const int titleRow = row;
    title(sheet, titleRow, 2, QStringLiteral("Gruppe:  ") + code);
    sheet.setRowHeight(titleRow, 20);
    const int head = titleRow + 1;
    const char* heads[] = {"Platz",  "Name",    "Verein",  "",        "Punkte", "Sätze",
                           "S.Diff", "Balldif", "dV.Pkte", "dV.SDif", "dV.Ball"};
    for (int c = 0; c < last; ++c) {
        // The fourth heading is empty and its cell is left alone; the column below it takes the
        // kBezirkA field.
        if (*heads[c]) sheet.setText(head, c + 1, QString::fromUtf8(heads[c]));
    }
    sheet.setBold({head, 1, head, last});
    sheet.setFontSize({head, 1, head, last}, 9);
    sheet.setEdge({head, 1, head, last}, Side::Bottom, Line::Medium);
    fill(sheet, {head, 1, head, 8}, kPlaceHead);
    fill(sheet, {head, 9, head, last}, kHeadToHeadHead);
    int r = head + 1;
    for (const int sr : rows) {
        namespace sf = standings_fields;
        sheet.setText(r, 1, s.text(sr, sf::kPlatz) + u'.');
        center(sheet, r, 1);
        sheet.style(r, 1).bold = true;
        sheet.setText(r, 2, s.text(sr, sf::kNameA));
        sheet.setText(r, 3, s.text(sr, sf::kVereinA));
        sheet.setText(r, 4, s.text(sr, sf::kBezirkA));
        // Written as text, not through plain, with the left number in three places: 4 and 2 give "
        // 4:2".
        sheet.setText(
            r, 5,
            num(s.intOr0(sr, sf::kPunktA), 3) + u':' + QString::number(s.intOr0(sr, sf::kPunktB)));
        sheet.setText(
            r, 6,
            num(s.intOr0(sr, sf::kSatzA), 3) + u':' + QString::number(s.intOr0(sr, sf::kSatzB)));
        plain(sheet, r, 7, num(s.intOr0(sr, sf::kSatzDiff), 4));
        plain(sheet, r, 8, num(s.intOr0(sr, sf::kBallDiff), 4));
        const QString zp = s.text(sr, sf::kZp).trimmed();
        // Without a kZp value the cell holds a blank followed by whatever kZpb has, with no colon.
        sheet.setText(
            r, 9,
            (zp.isEmpty() ? QStringLiteral(" ") : zp + u':') + s.text(sr, sf::kZpb).trimmed());
        plain(sheet, r, 10, s.text(sr, sf::kZsd));
        plain(sheet, r, 11, s.text(sr, sf::kBalldiffText));
        ++r;
    }
    // The frame is drawn last, because only now is the number of rows known. With rows empty this
    // would be the heading line; the caller skips such groups.
    const int lastRow = r - 1;
    sheet.setEachCell({head, 1, lastRow, last}, Side::Right, Line::Thin);
    sheet.setEdge({titleRow, 1, titleRow, last}, Side::Bottom, Line::Medium);
    sheet.setEdge({lastRow, 1, lastRow, last}, Side::Bottom, Line::Medium);
    // Leaves one blank row between blocks. excel_platzierung takes 2 off again to get the last
    // used row, so both must change together.
    return lastRow + 2;
}

// The game list; n single-game columns from L on when n > 0. Returns the next free row.
int gameListBlock(platform::Sheet& sheet, int row, const QString& code, const store::Table& g,
                  int n) {
    // Column 11 is a narrow gap before the single games, which take columns 12 to 11 + n: five
    // games end in column 16. Without them the list ends with the score in column 10.
    const int last = n > 0 ? 11 + n : 10;
    const int titleRow = row;
    title(sheet, titleRow, 4, QStringLiteral("Gruppe: ") + code);
    const int head = titleRow + 1;
    // Columns 5, 6 and 9 have no heading; they hold the clubs and the arrow between the players.
    const std::pair<int, const char*> heads[] = {{2, "Spiel"}, {3, "Nr."},    {4, "Name_A"},
                                                 {7, "Nr."},   {8, "Name_B"}, {10, "Sätze"}};
    for (const auto& [col, text] : heads) sheet.setText(head, col, QString::fromUtf8(text));
    center(sheet, head, 4);
    center(sheet, head, 8);
    if (n > 0) {
        fill(sheet, {head, 2, head, 9}, kSingleHead);
        fill(sheet, {head, 10, head, 10}, kScoreHead);
        sheet.setText(head, 11, QStringLiteral("  "));
        for (int k = 1; k <= n; ++k) sheet.setText(head, 11 + k, QStringLiteral("Satz%1").arg(k));
        fill(sheet, {head, 12, head, last}, kGameHead);
    } else {
        fill(sheet, {head, 2, head, 10}, kListHead);
    }
    sheet.setBold({head, 1, head, last});
    sheet.setFontSize({head, 1, head, last}, 9);
    sheet.setEdge({head, 1, head, last}, Side::Bottom, Line::Medium);

    int r = head + 1;
    // Starting from 0 makes the first game with another round number write a round line before
    // itself.
    long long round = 0;
    for (const int gr : liveRows(g, true)) {
        const long long runde = g.intOr0(gr, "runde");
        // Compares with the previous game only and does not sort. The games come in stored order,
        // so a round that appears in two separate stretches would get two round lines.
        if (runde != round) {
            sheet.setText(r, 1, QStringLiteral("Runde: ") + num(runde, 2));
            sheet.style(r, 1).fontSize = 8;
            sheet.style(r, 1).bold = true;
            sheet.setRowHeight(r, 11.2);
            // The round line takes a sheet row of its own, so the game rows cannot be computed
            // from the game count.
            ++r;
            round = runde;
        }
        sheet.setRowHeight(r, 12.2);
        // A text with a leading blank, which keeps the zeros: game 7 gives " 007".
        sheet.setText(r, 2,
                      QStringLiteral(" %1").arg(g.intOr0(gr, "spiel"), 3, 10, QLatin1Char('0')));
        plain(sheet, r, 3, num(g.intOr0(gr, "nr_a"), 2));
        sheet.setText(r, 4, g.text(gr, "name_a"));
        sheet.setText(r, 5, g.text(gr, "verein_a"));
        wingdings(sheet, r, 6, QStringLiteral("è"));
        plain(sheet, r, 7, num(g.intOr0(gr, "nr_b"), 2));
        sheet.setText(r, 8, g.text(gr, "name_b"));
        sheet.setText(r, 9, g.text(gr, "verein_b"));
        const QString score = scoreForm(g.intOr0(gr, u"SÄTZE"));
        // A game without a result shows a bare colon.
        sheet.setText(r, 10, score.isEmpty() ? QStringLiteral(":") : score);
        center(sheet, r, 10);
        for (int k = 1; k <= n; ++k) {
            const QString field = QStringLiteral("satz_%1").arg(k);
            // A game table may have fewer satz_ fields than the sheet has columns; the surplus
            // columns then get a blank instead of a field access that has no field.
            const QString satz = g.hasField(field) ? g.text(gr, field) : QString();
            sheet.setText(r, 11 + k,
                          satz.trimmed().isEmpty() ? QStringLiteral(" ") : gameScoreForm(satz));
            center(sheet, r, 11 + k);
        }
        // With single games the small type reaches at least column 20, the same width that
        // excel_spieleliste2 fits. It comes after the cells are filled and covers the arrow as
        // well.
        sheet.setFontSize({r, 1, r, n > 0 ? std::max(last, 20) : last}, 9);
        ++r;
    }
    const int lastRow = r - 1;
    sheet.setEachCell({head, 1, lastRow, last}, Side::Right, Line::Thin);
    sheet.setEdge({titleRow, 1, titleRow, last}, Side::Bottom, Line::Medium);
    sheet.setEdge({lastRow, 1, lastRow, last}, Side::Bottom, Line::Medium);
    // Leaves two blank rows, one more than the other blocks. Both list exports rely on row - 3
    // being the last used row.
    return lastRow + 3;
}

// Returns the next free row.
int crossBlock(platform::Sheet& sheet, int row, const QString& code, const CrossTable& x, int g) {
    // Column 9 repeats the row number and columns 10 to 9 + g hold one opponent each: four players
    // end in column 13.
    const int last = 9 + g;  // J + g - 1
    const int titleRow = row;
    sheet.setText(titleRow, 2, QStringLiteral("Gruppe: ") + code);
    sheet.setRowHeight(titleRow, 20);
    const int head = titleRow + 1;
    const char* heads[] = {"Platz",   "Name, Verein", "Punkte", "Sätze",
                           "Satzdif", "Balldif",      "d.Vgl",  "dBall"};
    for (int c = 0; c < 8; ++c) sheet.setText(head, c + 1, QString::fromUtf8(heads[c]));
    center(sheet, head, 2);
    fill(sheet, {head, 1, head, 8}, kPlaceHead);
    sheet.setText(head, 9, QStringLiteral("   "));
    for (int k = 1; k <= g; ++k) {
        sheet.setText(head, 9 + k, QStringLiteral("%1 ").arg(k, 2, 10, QLatin1Char('0')));
        center(sheet, head, 9 + k);
        fill(sheet, {head, 9 + k, head, 9 + k}, Qt::white);
    }
    // Sets both rows to size 9 and bold first; the title cell is raised to 12 afterwards, and in
    // the other order it would shrink again.
    sheet.setFontSize({titleRow, 1, head, last}, 9);
    sheet.setBold({titleRow, 1, head, last});
    sheet.style(titleRow, 2).fontSize = 12;
    sheet.style(titleRow, 2).italic = true;

    int r = head + 1;
    // The arrays of the cross table are read from index 1, so k is both the index and the number
    // shown in column 9.
    for (int k = 1; k <= g; ++k, ++r) {
        const auto& sp = x.tSp[k];
        const CrossTotals& p = x.tP[k];
        const bool noName = sp[0].trimmed().isEmpty();
        sheet.setText(r, 1, p.place);
        sheet.style(r, 1).fontName = QStringLiteral("Courier New");
        sheet.style(r, 1).bold = true;
        fill(sheet, {r, 1, r, 1}, kPlaceCell);
        QString who = sp[0].trimmed() + QStringLiteral(" (") + sp[1].trimmed() + u')';
        if (!sp[2].trimmed().isEmpty()) who += QStringLiteral(", ") + sp[2].trimmed();
        sheet.setText(r, 2, who);
        sheet.setText(r, 3, p.points);
        sheet.setText(r, 4, p.games);
        // A place without a name gets no differences, so no zeros are shown for it.
        if (!noName) {
            plain(sheet, r, 5, num(p.sdiff, 3));
            plain(sheet, r, 6, num(p.balldiff, 5));
        }
        if (!p.zp.trimmed().isEmpty()) sheet.setText(r, 7, p.zp + QStringLiteral(" /") + p.zsd);
        plain(sheet, r, 8, p.zball);
        for (int c = 3; c <= 8; ++c) {
            if (c != 7) center(sheet, r, c);
            fill(sheet, {r, c, r, c}, kListHead);
        }
        sheet.setText(r, 9, QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')));
        sheet.style(r, 9).fontName = QStringLiteral("Courier New");
        for (int i = 1; i <= g; ++i) {
            // The diagonal would be a player against himself and gets the filled square instead of
            // a score.
            if (i == k) {
                wingdings(sheet, r, 9 + i, QStringLiteral("n"));
            } else {
                const QString score = scoreForm(x.t[k][i]);
                // A pairing without a result leaves the cell empty; it is still centred and
                // coloured.
                if (!score.isEmpty()) sheet.setText(r, 9 + i, score);
                center(sheet, r, 9 + i);
            }
            fill(sheet, {r, 9 + i, r, 9 + i}, kCrossCell);
        }
        sheet.setFontSize({r, 1, r, last}, 9);
    }
    const int lastRow = r - 1;
    sheet.setEachCell({head, 1, lastRow, last}, Side::Right, Line::Thin);
    // The thin grid goes first, because the medium lines below replace parts of it.
    sheet.setEachCell({titleRow, 1, lastRow, last}, Side::Bottom, Line::Thin);
    for (const int edge : {titleRow, head, lastRow}) {
        sheet.setEdge({edge, 1, edge, last}, Side::Bottom, Line::Medium);
    }
    for (const int col : {1, 6, 7, 8, 9, last - 1, last}) {
        sheet.setEachCell({head, col, lastRow, col}, Side::Right, Line::Medium);
    }
    // One blank row follows, and excel_tabelle_neu takes 2 off again for the last used row.
    return lastRow + 2;
}

}  // namespace

// Groups that tt_ausw does not list are passed over. A result of 0, from no listed group or from
// settings of 0, becomes 3, which gives five single-game columns.
int excelWinningGames(const store::WorkFolder& work, const QStringList& groups) {
    int most = 0;
    for (const QString& code : groups) {
        if (const auto row = groupRow(work, code)) most = std::max(most, row->winningGames);
    }
    return most > 0 ? most : 3;
}

void excel_platzierung(platform::Sheet& sheet, const store::WorkFolder& work,
                       const QStringList& groups, const QString& turnierName) {
    frameSheet(sheet);
    int row = kFirstRow;
    int lastRow = kFirstRow - 1;
    for (const QString& group : groups) {
        const QString code = group.trimmed();
        const store::Table s = loadTable(work, standingsTableName(code));
        // Locked players stay in the list; only deleted rows are left out.
        const std::vector<int> rows = liveRows(s, false);
        // An empty group leaves row untouched, so it makes no title and no gap.
        if (rows.empty()) continue;
        row = placementBlock(sheet, row, code, s, rows);
        lastRow = row - 2;
    }
    // The fit starts at row 1 here, but finishSheet writes the name only after fitting, so row 1
    // is still empty then.
    finishSheet(sheet, {1, 1, std::max(lastRow, 1), 11}, turnierName);
}

void excel_spieleliste1(platform::Sheet& sheet, const store::WorkFolder& work,
                        const QStringList& groups, const QString& turnierName) {
    frameSheet(sheet);
    int row = kFirstRow;
    for (const QString& group : groups) {
        // The last argument 0 selects the short form without single games, ten columns wide. A
        // group without unlocked games still gets its title and heading.
        row = gameListBlock(sheet, row, group.trimmed(), loadTable(work, group.trimmed()), 0);
    }
    finishSheet(sheet, {kFirstRow, 1, row - 3, 10}, turnierName);
}

void excel_spieleliste2(platform::Sheet& sheet, const store::WorkFolder& work,
                        const QStringList& groups, const QString& turnierName, int winningGames) {
    frameSheet(sheet);
    // The longest match has one game less than twice the winning games: 3 gives 5 columns, 5 gives
    // 9. The clamp keeps the count between 3 and 9 whatever the setting holds.
    const int n = 2 * std::clamp(winningGames, 2, 5) - 1;
    int row = kFirstRow;
    for (const QString& group : groups) {
        row = gameListBlock(sheet, row, group.trimmed(), loadTable(work, group.trimmed()), n);
    }
    finishSheet(sheet, {kFirstRow, 1, row - 3, std::max(20, 11 + n)}, turnierName);
}

void excel_tabelle_neu(platform::Sheet& sheet, const store::WorkFolder& work,
                       const QStringList& groups, const QString& turnierName) {
    frameSheet(sheet);
    int row = kFirstRow;
    int lastRow = kFirstRow - 1;
    for (const QString& group : groups) {
        const QString code = group.trimmed();
        const store::Table s = loadTable(work, standingsTableName(code));
        // Counts the undeleted standings rows, which decide how many rows and columns are shown,
        // not the seats of the group.
        const int players = static_cast<int>(liveRows(s, false).size());
        if (players == 0) continue;
        const store::Table games = loadTable(work, code);
        const int seats = groupRow(work, code).value_or(GroupRow{}).seats;
        // At least two, so a single remaining player still gets a table with a row and a column
        // for an opponent.
        const int g = std::max(players, 2);
        // The table is built for all seats, or for g when that is more, while crossBlock shows
        // only 1 to g: five players in a group of eight seats are computed with 8 and printed as
        // five rows.
        const CrossTable x = ini_html_tab(s, games, std::max(seats, g));
        row = crossBlock(sheet, row, code, x, g);
        lastRow = row - 2;
    }
    // Columns up to 30 are fitted whatever the group sizes, which covers 21 opponents. With no
    // block written lastRow is still 2 and the fit is skipped.
    finishSheet(sheet, {kFirstRow, 1, lastRow, 30}, turnierName);
}

void writeExcelExport(const store::WorkFolder& work, ExcelExport which, const QStringList& groups,
                      const QString& turnierName) {
    platform::Workbook book;
    // Holds the name for the placement export, whose case sets none; the other cases replace it.
    const char* file = kPlacementFile;
    switch (which) {
        case ExcelExport::Platzierung:
            excel_platzierung(book.sheet(), work, groups, turnierName);
            break;
        case ExcelExport::Spieleliste:
            excel_spieleliste1(book.sheet(), work, groups, turnierName);
            file = kResultListFile;
            break;
        case ExcelExport::Einzelsaetze:
            excel_spieleliste2(book.sheet(), work, groups, turnierName,
                               excelWinningGames(work, groups));
            file = kSingleGamesFile;
            break;
        case ExcelExport::Tabelle:
            excel_tabelle_neu(book.sheet(), work, groups, turnierName);
            file = kResultTableFile;
            break;
    }
    // Reached only when the sheet is complete. A missing table throws before this, and nothing has
    // been saved or opened by then.
    platform::saveAndOpen(book, platform::freshExportPath(work.dir(), QString::fromLatin1(file)));
}

}  // namespace groupstage
