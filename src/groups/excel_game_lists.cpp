/*
 * Writes the chosen groups one below the other onto a single spreadsheet page, either as game
 * lists or as cross tables, then saves and opens the workbook. Both exports run the same way:
 * frameSheet sets up the page, one block is written per group, and finishSheet fits the columns
 * and adds the tournament name. Each block writer takes its title row and returns the title row of
 * the next block, gap included; the callers subtract that gap again to find the last row used.
 */
#include "groups/excel_game_lists.h"

#include <QDate>

#include "groups/collective_groups.h"
#include "groups/raster_arrays.h"
#include "platform/outcome.h"
#include "platform/spreadsheet_export.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"
#include "store/work_folder.h"

namespace groups {

using platform::CellRange;
using platform::Line;
using platform::Side;

namespace {

// Row 1 is for the tournament name and row 2 stays blank.
constexpr int kFirstRow = 3;
constexpr int kListLastCol = 10;      // J
// A cross table is s + 7 columns wide, so this covers groups of up to 21 seats.
constexpr int kTableFitLastCol = 28;  // AB

void frameSheet(platform::Sheet& sheet) {
    platform::PageSetup& page = sheet.page();
    page.orientation = platform::Orientation::Landscape;
    page.header =
        QStringLiteral("&R") + platform::headerLiteral(platform::germanDate(QDate::currentDate()));
    page.footer = QLatin1String(platform::kPageOfPagesFooter);
    page.centerHorizontally = true;
}

// The fit starts at kFirstRow, so a long tournament name in A1 doesn't widen the first column.
// When no group was written, lastRow is 2 and there is nothing to fit.
void finishSheet(platform::Sheet& sheet, int lastCol, int lastRow, const QString& turnierName) {
    if (lastRow >= kFirstRow) sheet.fitColumns({kFirstRow, 1, lastRow, lastCol});
    sheet.setText(1, 1, turnierName.trimmed());
    sheet.style(1, 1).fontSize = 12;
    sheet.style(1, 1).bold = true;
}

// A missing table throws and ends the whole export, since the workbook is only saved after all
// groups are written.
store::Table loadGames(const store::WorkFolder& work, const QString& code) {
    const QString file = work.find(store::WorkFolder::tableFileName(code.trimmed()));
    if (file.isEmpty())
        throw store::StoreError(
            QStringLiteral("Die Spieltabelle der Gruppe '%1' fehlt.").arg(code.trimmed()));
    return store::Table::load(file);
}

// Keeps the table's own order; nothing is sorted, and the round headings in writeGameList rely on
// that order.
std::vector<int> unlockedGames(const store::Table& games) {
    std::vector<int> rows;
    for (int r = 0; r < games.recordCount(); ++r)
        if (!games.isDeleted(r) && !games.isTrue(r, "sperr")) rows.push_back(r);
    return rows;
}

// A missing tt_ausw or a group without a row counts as 0 seats; writeCrossTable then writes only
// the title and heading rows.
int seatCount(const store::WorkFolder& work, const QString& code) {
    const QString file = work.find(QLatin1String(tables::kTtAusw));
    if (file.isEmpty()) return 0;
    const store::Table ausw = store::Table::load(file);
    const QString key = code.trimmed().leftJustified(4, u' ', true);
    for (int r = 0; r < ausw.recordCount(); ++r)
        if (!ausw.isDeleted(r) && ausw.text(r, "gruppe") == key)
            return int(ausw.intOr0(r, "gr_sys"));
    return 0;
}

void setCenter(platform::Sheet& sheet, int row, int col) {
    sheet.style(row, col).align = platform::Align::Center;
}

// The mark is an ordinary letter that the Wingdings font draws as a symbol: "è" as an arrow, "n"
// as a filled square.
void setWingdings(platform::Sheet& sheet, int row, int col, const QString& mark) {
    sheet.setText(row, col, mark);
    sheet.style(row, col).fontName = QStringLiteral("Wingdings");
    setCenter(sheet, row, col);
}

// Returns the next free row.
int writeGameList(platform::Sheet& sheet, int row, const QString& code, const store::Table& games) {
    // With the title in row 3 the heads stand in row 4. One round of two games then takes row 5
    // for the round and rows 6 and 7 for the games, so the next title goes to row 10.
    const int titleRow = row;
    sheet.setText(titleRow, 4, QStringLiteral("Gruppe: ") + code.trimmed());
    sheet.style(titleRow, 4).fontSize = 12;
    sheet.style(titleRow, 4).bold = true;
    sheet.style(titleRow, 4).italic = true;

    const int headRow = titleRow + 1;
    const std::pair<int, const char*> heads[] = {{2, "Spiel"}, {3, "Nr."},    {4, "Name_A"},
                                                 {7, "Nr."},   {8, "Name_B"}, {10, "Sätze"}};
    for (const auto& [col, text] : heads) sheet.setText(headRow, col, QString::fromUtf8(text));
    setCenter(sheet, headRow, 4);
    setCenter(sheet, headRow, 8);
    const CellRange head{headRow, 1, headRow, kListLastCol};
    sheet.setFontSize(head, 9);
    sheet.setBold(head);
    sheet.setEdge(head, Side::Bottom, Line::Medium);

    row = headRow + 1;
    QString round;
    bool first = true;
    for (int r : unlockedGames(games)) {
        const QString thisRound = QString::number(games.intOr0(r, "runde"));
        // Only the previous game's round is compared, so a round that comes back later in the
        // table gets a second heading.
        if (first || thisRound != round) {
            sheet.setText(row, 1, QStringLiteral("Runde: ") + thisRound.rightJustified(2));
            sheet.style(row, 1).fontSize = 8;
            sheet.style(row, 1).bold = true;
            sheet.setRowHeight(row, 11.2);
            ++row;
            round = thisRound;
            first = false;
        }
        sheet.setRowHeight(row, 12.2);
        // Written as text to keep the leading zeros: game 7 becomes " 007".
        sheet.setText(row, 2,
                      u' ' + QString::number(games.intOr0(r, "spiel")).rightJustified(3, u'0'));
        sheet.setNumber(row, 3, double(games.intOr0(r, "nr_a")));
        sheet.setText(row, 4, games.trimmed(r, "name_a"));
        sheet.setText(row, 5, games.trimmed(r, "verein_a"));
        setWingdings(sheet, row, 6, QStringLiteral("è"));
        sheet.setNumber(row, 7, double(games.intOr0(r, "nr_b")));
        sheet.setText(row, 8, games.trimmed(r, "name_b"));
        sheet.setText(row, 9, games.trimmed(r, "verein_b"));
        const QString score = matchScore(int(games.intOr0(r, u"SÄTZE")));
        // A game without a score shows a bare colon, whereas the cross table leaves such a cell
        // blank.
        sheet.setText(row, 10, score.isEmpty() ? QStringLiteral(":") : score);
        setCenter(sheet, row, 10);
        sheet.setFontSize({row, 1, row, kListLastCol}, 9);
        ++row;
    }
    // Without unlocked games this is the heading row, and the frame closes directly below it.
    const int lastRow = row - 1;
    sheet.setEachCell({headRow, 1, lastRow, kListLastCol}, Side::Right, Line::Thin);
    sheet.setEdge({titleRow, 1, titleRow, kListLastCol}, Side::Bottom, Line::Medium);
    sheet.setEdge({lastRow, 1, lastRow, kListLastCol}, Side::Bottom, Line::Medium);
    return lastRow + 3;
}

// Returns the next free row.
int writeCrossTable(platform::Sheet& sheet, int row, const QString& code, int s,
                    const store::Table& games) {
    RasterArrays arrays;
    fillResults(arrays, games);
    fillPlayers(arrays, games);
    // Two leading columns, s opponents and five totals: with s = 6 the opponents fill columns 3 to
    // 8, the totals 9 to 13.
    const int lastCol = s + 7;

    const int titleRow = row;
    sheet.setText(titleRow, 2, QStringLiteral("Gruppe: ") + code.trimmed());
    sheet.setRowHeight(titleRow, 20);
    sheet.style(titleRow, 2).bold = true;
    sheet.style(titleRow, 2).italic = true;

    const int headRow = titleRow + 1;
    sheet.setText(headRow, 1, QStringLiteral("Nr."));
    sheet.setText(headRow, 2, QStringLiteral("Name, Verein"));
    setCenter(sheet, headRow, 2);
    for (int i = 1; i <= s; ++i) {
        sheet.setText(headRow, 2 + i,
                      QStringLiteral(" %1 ").arg(QString::number(i).rightJustified(2, u'0')));
        setCenter(sheet, headRow, 2 + i);
    }
    const char* totals[] = {"Punkte", "Sätze", "S.Diff", "d.Vgl", "Platz"};
    // The totals get headings and formats only; no values are written below them.
    for (int k = 0; k < 5; ++k) sheet.setText(headRow, s + 3 + k, QString::fromUtf8(totals[k]));
    const CellRange heads{titleRow, 1, headRow, lastCol};
    sheet.setFontSize(heads, 9);
    sheet.setBold(heads);
    // Must follow the size 9 set for both heading rows, which includes this cell.
    sheet.style(titleRow, 2).fontSize = 12;

    int r = headRow + 1;
    for (int p = 1; p <= s; ++p, ++r) {
        sheet.setText(r, 1, QString::number(p).rightJustified(2, u'0') + u' ');
        sheet.style(r, 1).fontName = QStringLiteral("Courier New");
        const auto& player = arrays.tSp.at(std::size_t(p - 1));
        // An empty seat (the bye of an odd group, a withdrawn player) shows only its number.
        if (!player[0].isEmpty() || !player[1].isEmpty()) {
            // Padding to 20 and 14 characters never cuts, so a longer name simply pushes the rest
            // to the right.
            QString who = player[0].leftJustified(20) + u' ' + player[1].leftJustified(14);
            if (!player[2].isEmpty()) who += u' ' + player[2];
            sheet.setText(r, 2, who);
        }
        for (int i = 1; i <= s; ++i) {
            // The diagonal, where a player would meet himself, gets the filled square.
            if (i == p)
                setWingdings(sheet, r, 2 + i, QStringLiteral("n"));
            else {
                const QString score = matchScore(arrays.game(p, i));
                if (!score.isEmpty()) sheet.setText(r, 2 + i, score);
                setCenter(sheet, r, 2 + i);
            }
        }
        setCenter(sheet, r, s + 3);
        setCenter(sheet, r, s + 4);
        sheet.style(r, s + 7).fontName = QStringLiteral("Courier New");
        sheet.style(r, s + 7).bold = true;
        sheet.setFontSize({r, 1, r, lastCol}, 9);
    }
    const int lastRow = r - 1;
    // Thin lines come first because the medium ones below go onto some of the same edges and have
    // to replace them. For s = 6 the medium verticals stand right of columns 8, 12 and 13.
    sheet.setEachCell({headRow, 1, lastRow, lastCol}, Side::Right, Line::Thin);
    sheet.setEachCell({titleRow, 1, lastRow, lastCol}, Side::Bottom, Line::Thin);
    for (int edgeRow : {titleRow, headRow, lastRow})
        sheet.setEdge({edgeRow, 1, edgeRow, lastCol}, Side::Bottom, Line::Medium);
    for (int col : {s + 2, s + 6, s + 7})
        sheet.setEachCell({headRow, col, lastRow, col}, Side::Right, Line::Medium);
    return lastRow + 2;
}

}  // namespace

void writeGameLists(platform::Sheet& sheet, const store::WorkFolder& work,
                    const QStringList& groups, const QString& turnierName) {
    frameSheet(sheet);
    int row = kFirstRow;
    // Starts one above the first row, so that finishSheet can tell an empty sheet.
    int lastRow = kFirstRow - 1;
    for (const QString& code : groups) {
        const store::Table games = loadGames(work, code);
        row = writeGameList(sheet, row, code, games);
        // Takes off the 3 that writeGameList added, so the fit ends at the last row written.
        lastRow = row - 3;
    }
    finishSheet(sheet, kListLastCol, lastRow, turnierName);
}

// Refused groups are returned as messages instead of being shown here, which leaves the display to
// the caller.
std::vector<platform::Message> writeCrossTables(platform::Sheet& sheet,
                                                const store::WorkFolder& work,
                                                const QStringList& groups,
                                                const QString& turnierName) {
    std::vector<platform::Message> told;
    frameSheet(sheet);
    int row = kFirstRow;
    int lastRow = kFirstRow - 1;
    for (const QString& code : groups) {
        // Checked before any table is loaded; row stays as it was, so a refused group leaves no
        // gap on the sheet.
        if (isCollectiveGroup(code)) {
            told.push_back(
                platform::toTell(QStringLiteral("Für  '") + code.trimmed() +
                                     QStringLiteral("'   keine Tabellen-Darstellung möglich !"),
                                 QString(), platform::Icon::Stop));
            continue;
        }
        // The seat count comes from stored data; the limit keeps p and i within the seats the
        // raster provides for.
        const int s = qBound(0, seatCount(work, code), kRasterSeats);
        const store::Table games = loadGames(work, code);
        row = writeCrossTable(sheet, row, code, s, games);
        lastRow = row - 2;
    }
    finishSheet(sheet, kTableFitLastCol, lastRow, turnierName);
    return told;
}

void excel_spieleliste(const store::WorkFolder& work, const QStringList& groups,
                       const QString& turnierName) {
    platform::Workbook book;
    writeGameLists(book.sheet(), work, groups, turnierName);
    platform::saveAndOpen(book,
                          platform::freshExportPath(work.dir(), QLatin1String(kGameListFile)));
}

void excel_tabellen(const store::WorkFolder& work, const QStringList& groups,
                    const QString& turnierName) {
    platform::Workbook book;
    // Messages about refused groups appear before the file is saved, and the workbook is saved
    // even if every group was refused.
    platform::show(writeCrossTables(book.sheet(), work, groups, turnierName));
    platform::saveAndOpen(book,
                          platform::freshExportPath(work.dir(), QLatin1String(kCrossTableFile)));
}

}  // namespace groups
