/*
 * Lays the work table's rows out as a printable sheet, then saves the workbook and opens it. The
 * layout step takes its date as a parameter and writes no file; only the outer function reads the
 * clock and the table's path. Rows must arrive already grouped, because the end of a group is
 * found by comparing neighbouring rows.
 */
#include "participants/print_dialog_sheet.h"

#include <QFileInfo>

#include "platform/spreadsheet_export.h"

namespace participants {

platform::Workbook printDialogWorkbook(const store::Table& t, const std::vector<int>& rows,
                                       const QDate& today) {
    using platform::CellRange;
    using platform::Line;
    using platform::Side;
    platform::Workbook book;
    platform::Sheet& sheet = book.sheet();
    auto& page = sheet.page();
    page.orientation = platform::Orientation::Portrait;
    page.header = QStringLiteral("&R") + platform::headerLiteral(platform::germanDate(today));
    page.footer = QString::fromLatin1(platform::kPageOfPagesFooter);
    page.centerHorizontally = true;

    const char* headings[] = {"Gruppe", "Nr.", "Name", "Verein", "Bezirk", "Ak"};
    for (int c = 0; c < 6; ++c) sheet.setText(1, c + 1, QString::fromLatin1(headings[c]));
    sheet.setFontSize({1, 1, 1, 6}, 9);
    sheet.setBold({1, 1, 1, 6});
    sheet.setEdge({1, 1, 1, 6}, Side::Bottom, platform::lineOfWeight(3));

    const char* fields[] = {"gruppe", "lfdnr", "name", "verein", "bezirk", "ak"};
    int line = 2;
    int lastParticipantLine = 1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        for (int c = 0; c < 6; ++c) sheet.setText(line, c + 1, t.trimmed(r, fields[c]));
        sheet.style(line, 1).align = platform::Align::Left;
        lastParticipantLine = line;
        ++line;
        const bool groupEnds =
            i + 1 == rows.size() || t.text(rows[i + 1], "gruppe") != t.text(r, "gruppe");
        if (groupEnds) ++line;  // one empty row after each group, also after the last
    }
    // For three rows of groups A, A, B, line ends at 7 and the column lines reach row 6, the empty
    // one. Without any rows the result is 1, the headings alone.
    const int emptyAfterLast = line - 1;
    sheet.setEachCell({1, 1, emptyAfterLast, 6}, Side::Right, platform::lineOfWeight(2));
    sheet.fitColumns({1, 1, lastParticipantLine, 6});
    return book;
}

void writePrintDialogSheet(const store::Table& tmpReport, const std::vector<int>& rows) {
    platform::Workbook book = printDialogWorkbook(tmpReport, rows, QDate::currentDate());
    const QString dir = QFileInfo(tmpReport.path()).absolutePath();
    platform::saveAndOpen(
        book, platform::freshExportPath(dir, QString::fromLatin1(kPrintDialogSheetFile)));
}

}  // namespace participants
