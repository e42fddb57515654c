/*
 * Builds the spreadsheet of a places list in two steps: one function makes a fresh workbook with
 * its page set up, the other writes a heading row and the chosen places into a sheet. The block
 * writer returns the last row it used, so a caller can set the next block below it. Table rows
 * count from 0, sheet rows and columns from 1.
 */
#include "knockout/common/places_workbook.h"

#include <QDate>

#include "platform/spreadsheet_export.h"

namespace knockout {

platform::Workbook placesWorkbookPage(const QString& header) {
    using namespace platform;
    Workbook book;
    Sheet& s = book.sheet();
    PageSetup& page = s.page();
    page.orientation = Orientation::Portrait;
    page.header = QStringLiteral("&C") + headerLiteral(header) + QStringLiteral("&R") +
                  headerLiteral(germanDate(QDate::currentDate()));
    page.footer = QString::fromLatin1(kPageOfPagesFooter);
    page.printGridlines = false;
    page.centerHorizontally = true;
    page.repeatFirstRow = 1;
    s.setFontSize({1, 1, 55, 26}, 10);
    return book;
}

int writePlacesBlock(platform::Sheet& s, int styleFrom, int headRow, const store::Table& places,
                     const std::function<bool(int row)>& take) {
    using namespace platform;
    const char* heads[] = {"Platz", "Name              ", "Verein        ", "Bezirk"};
    for (int c = 0; c < 4; ++c) s.setText(headRow, c + 1, QString::fromLatin1(heads[c]));
    // styleFrom may lie above headRow, so title rows of the caller get the same style as the
    // headings.
    s.styleRange({styleFrom, 1, headRow, 4}, [](CellStyle& st) {
        st.fontName = QStringLiteral("Arial");
        st.fontSize = 11;
        st.bold = true;
        st.align = Align::Center;
    });
    s.setEdge({headRow, 1, headRow, 4}, Side::Bottom, Line::Thin);
    int row = headRow;
    for (int r = 0; r < places.recordCount(); ++r) {
        if (!take(r)) continue;
        // The sheet row advances only for places let through, so skipped ones leave no gap: with
        // headRow 3 and table rows 0 and 2 taken, they land in rows 4 and 5, and 5 is returned.
        ++row;
        s.setNumber(row, 1, double(places.intOr0(r, "Platz")));
        s.styleRange({row, 1, row, 1}, [](CellStyle& st) {
            st.fontSize = 9;
            st.italic = true;
            st.align = Align::Center;
        });
        s.setText(row, 2, places.text(r, "Name_a"));
        s.setText(row, 3, places.text(r, "Verein_a"));
        s.setText(row, 4, places.text(r, "Bezirk_a"));
    }
    // When no place was taken, row is still headRow: the line falls under the headings again and
    // headRow is returned.
    s.setEdge({row, 1, row, 4}, Side::Bottom, Line::Thin);
    return row;
}

}  // namespace knockout
