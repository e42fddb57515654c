/*
 * Writes the print dialog's Excel sheet from a small work table and reads the finished workbook
 * back to check its contents, borders and page setup. The work table is saved in a temporary
 * folder, and the workbook is expected in the Excel folder below it. A recording opener takes the
 * place of the real one, so the test can count how often a document was opened.
 */
#include <gtest/gtest.h>

#include "participants/print_dialog_sheet.h"
#include "platform/recording_document_opener.h"
#include "shell/table_defs.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

namespace {

// A work table as the print dialog builds it: the chosen groups' participants in their order.
store::Table workTable(const TempFolder& tmp) {
    store::Table t(tmp.file("Tmp_Report.dbf"), tables::ttAlle());
    const char* people[][4] = {{"B1", "01", "Adler, Ben", "TTC Nord"},
                               {"B1", "02", "Berg, Anna", "TSV Süd"},
                               {"A1", "01", "Cramer, Carl", "TTC Nord"}};
    // The texts hold umlauts as UTF-8, so they have to be converted with fromUtf8 before they go
    // into the table.
    for (const auto& p : people) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", QString::fromUtf8(p[0]));
        t.setText(r, "lfdnr", QString::fromUtf8(p[1]));
        t.setText(r, "name", QString::fromUtf8(p[2]));
        t.setText(r, "verein", QString::fromUtf8(p[3]));
        t.setText(r, "ak", QStringLiteral("Jungen 15"));
    }
    t.save();
    return t;
}

}  // namespace

TEST(PrintDialogSheet, ListsTheChosenGroupsWithAnEmptyRowAfterEachAndLinesBetweenColumns) {
    TempFolder tmp;
    platform::ScopedDocumentOpener opener;
    const store::Table t = workTable(tmp);
    // The record numbers set the order of the output; the groups are not sorted, so B1 stays
    // before A1.
    participants::writePrintDialogSheet(t, {0, 1, 2});

    const XlsxReadBack r =
        readXlsx(tmp.file(QStringLiteral("Excel/") + participants::kPrintDialogSheetFile));
    const char* headings[] = {"Gruppe", "Nr.", "Name", "Verein", "Bezirk", "Ak"};
    for (int c = 0; c < 6; ++c) {
        // Column names count from 1, so c = 0 gives "A1" and c = 5 gives "F1".
        const QString ref = platform::columnName(c + 1) + QStringLiteral("1");
        EXPECT_EQ(r.text(ref), QString::fromLatin1(headings[c]));
        EXPECT_TRUE(r.bold(ref));
        EXPECT_EQ(r.size(ref), 9);
        EXPECT_EQ(r.border(ref, "bottom"), QStringLiteral("medium"));
    }
    // Row 1 holds the headings, rows 2 and 3 group B1, row 4 is empty, row 5 holds A1 and row 6 is
    // the empty row after it.
    EXPECT_EQ(r.text(QStringLiteral("A2")), QStringLiteral("B1"));
    EXPECT_EQ(r.text(QStringLiteral("C3")), QStringLiteral("Berg, Anna"));
    EXPECT_EQ(r.value(QStringLiteral("A4")), QJsonValue()) << "empty row after group B1";
    EXPECT_EQ(r.text(QStringLiteral("A5")), QStringLiteral("A1"));
    EXPECT_EQ(r.text(QStringLiteral("B5")), QStringLiteral("01"));
    EXPECT_EQ(r.border(QStringLiteral("F6"), "right"), QStringLiteral("thin"))
        << "the column lines reach the empty row after the last group";
    EXPECT_EQ(r.border(QStringLiteral("C1"), "right"), QStringLiteral("thin"));
    EXPECT_EQ(r.page[u"footer"].toString(), QStringLiteral("&R&P of &N"));
    EXPECT_TRUE(r.page[u"header"].toString().startsWith(u"&R"));
    EXPECT_TRUE(r.page[u"horizontalCentered"].toBool());
    // The finished workbook is handed to the opener exactly once.
    EXPECT_EQ(opener->opened().size(), 1);
}
