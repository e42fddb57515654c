// Workbooks as the spreadsheet program reads them: every written file is read back by an
// independent reader from Debian and checked cell by cell.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include "platform/excel_workbook.h"
#include "support/immutable_file.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"

using namespace platform;

namespace {

// Saves under a fixed name in dir and reads the file back. A failed save is noted as a failure but
// does not stop the test. A second call with the same folder replaces the earlier file, as happens
// in PageSetUp.
XlsxReadBack saved(Workbook& book, const TempFolder& dir) {
    const QString path = dir.file(QStringLiteral("mappe.xlsx"));
    EXPECT_TRUE(book.saveAs(path)) << book.errorText().toStdString();
    return readXlsx(path);
}

// Column letters count in base 26 with digits from 1 to 26 and no zero: AL is 1*26 + 12 = 38, AZ
// is 26 + 26 = 52, and BA follows with 2*26 + 1 = 53. Each row is checked in both directions.
TEST(ColumnNames, LettersAndNumbers) {
    const struct {
        const char* letters;
        int number;
    } cases[] = {{"A", 1}, {"Z", 26}, {"AA", 27}, {"AB", 28}, {"AL", 38}, {"AZ", 52}, {"BA", 53}};
    for (const auto& c : cases) {
        EXPECT_EQ(columnNumber(QString::fromLatin1(c.letters)), c.number) << c.letters;
        EXPECT_EQ(columnName(c.number), QLatin1String(c.letters)) << c.number;
    }
    // Lower case counts too. Empty text and a whole cell reference give 0, which is no column, as
    // the numbers start at 1.
    EXPECT_EQ(columnNumber(u"al"), 38);
    EXPECT_EQ(columnNumber(u""), 0);
    EXPECT_EQ(columnNumber(u"A1"), 0);
}

TEST(Workbook, ValuesComeBackAsWritten) {
    TempFolder dir;
    Workbook book;
    Sheet& s = book.sheet();
    s.setText(1, 1, QStringLiteral("Müller & Söhne      "));  // trailing blanks stay
    s.setText(2, 1, QStringLiteral("12"));                    // text, though it looks like a number
    s.setNumber(2, 2, 3);
    s.setNumber(2, 3, 1234.5);
    s.setDate(3, 1, QDate(2009, 2, 28));
    s.setDate(3, 2, QDate());   // no date: an empty cell
    s.style(4, 4).bold = true;  // a look without a value: an empty cell that has it

    const XlsxReadBack r = saved(book, dir);
    EXPECT_EQ(r.page[u"sheet"].toString(), QStringLiteral("Tabelle1"));
    EXPECT_EQ(r.text(QStringLiteral("A1")), QStringLiteral("Müller & Söhne      "));
    EXPECT_EQ(r.text(QStringLiteral("A2")), QStringLiteral("12"));
    // The type "s" marks a string cell, so the 12 was not turned into a number on the way.
    EXPECT_EQ(r.cell(QStringLiteral("A2"))[u"t"].toString(), QStringLiteral("s"));
    EXPECT_EQ(r.value(QStringLiteral("B2")).toDouble(), 3);
    EXPECT_EQ(r.value(QStringLiteral("C2")).toDouble(), 1234.5);
    // The stored day and its look are checked apart: the test sets no format, so the dd.mm.yyyy
    // expected below has to come from setDate() itself.
    EXPECT_EQ(r.value(QStringLiteral("A3")).toObject()[u"date"].toString(),
              QStringLiteral("2009-02-28"));
    EXPECT_EQ(r.cell(QStringLiteral("A3"))[u"fmt"].toString(), QStringLiteral("dd.mm.yyyy"));
    EXPECT_TRUE(r.value(QStringLiteral("B3")).isNull());
    EXPECT_TRUE(r.value(QStringLiteral("D4")).isNull());
    EXPECT_TRUE(r.bold(QStringLiteral("D4")));
}

TEST(Workbook, LooksOfCells) {
    TempFolder dir;
    Workbook book;
    Sheet& s = book.sheet();
    s.setText(1, 1, QStringLiteral("x"));
    // A reference to the cell's own style: what is assigned through it after setText() still
    // reaches the saved file.
    CellStyle& a = s.style(1, 1);
    a.fontName = QStringLiteral("Courier New");
    a.fontSize = 9;
    a.bold = true;
    a.italic = true;
    a.align = Align::Center;
    a.fill = QColor(255, 255, 185);
    s.setNumber(1, 2, 0.5);
    s.style(1, 2).numberFormat = QStringLiteral("0.00");
    s.setText(1, 3, QStringLiteral("schlicht"));

    const XlsxReadBack r = saved(book, dir);
    const QJsonObject c = r.cell(QStringLiteral("A1"));
    EXPECT_EQ(c[u"font"].toString(), QStringLiteral("Courier New"));
    EXPECT_EQ(c[u"size"].toDouble(), 9);
    EXPECT_TRUE(c[u"bold"].toBool());
    EXPECT_TRUE(c[u"italic"].toBool());
    EXPECT_EQ(c[u"align"].toString(), QStringLiteral("center"));
    // Opaque alpha FF comes first, then red 255 = FF, green 255 = FF and blue 185 = B9.
    EXPECT_EQ(c[u"fill"].toString(), QStringLiteral("FFFFFFB9"));
    EXPECT_EQ(r.cell(QStringLiteral("B1"))[u"fmt"].toString(), QStringLiteral("0.00"));
    // C1 was given no style, so it shows the defaults and that the looks of A1 and B1 did not
    // spread along the row.
    const QJsonObject plain = r.cell(QStringLiteral("C1"));
    EXPECT_FALSE(plain[u"bold"].toBool());
    EXPECT_EQ(plain[u"size"].toDouble(), kDefaultFontSize);
    EXPECT_EQ(plain[u"align"].toString(), QString());
}

TEST(Workbook, BorderWeightsAndWhereTheyGo) {
    const struct {
        int weight;
        const char* style;
    } weights[] = {{1, "hair"}, {2, "thin"}, {3, "medium"}, {4, "thick"}};
    TempFolder dir;
    Workbook book;
    Sheet& s = book.sheet();
    for (int i = 0; i < 4; ++i) {
        // Ranges are first row, first column, last row, last column. Here each is a single cell of
        // row 1, so weight 1 lands in A1 and weight 4 in D1.
        s.setEdge({1, i + 1, 1, i + 1}, Side::Bottom, lineOfWeight(weights[i].weight));
    }
    // An edge of a range lines only its outer side, each cell lines every cell.
    s.setEdge({3, 1, 4, 3}, Side::Bottom, Line::Medium);
    s.setEachCell({6, 1, 7, 2}, Side::Right, Line::Thin);
    // Rows 9 to 10 and columns A to B: the outer right side is column B alone.
    s.setEdge({9, 1, 10, 2}, Side::Right, Line::Thick);

    const XlsxReadBack r = saved(book, dir);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.border(columnName(i + 1) + u'1', "bottom"), QLatin1String(weights[i].style))
            << "weight " << weights[i].weight;
    }
    // The range covers rows 3 and 4, so its bottom side is row 4 across all three columns; row 3
    // lies inside and must stay without a line.
    for (const char* ref : {"A4", "B4", "C4"}) {
        EXPECT_EQ(r.border(QLatin1String(ref), "bottom"), QStringLiteral("medium")) << ref;
    }
    for (const char* ref : {"A3", "B3", "C3"}) {
        EXPECT_EQ(r.border(QLatin1String(ref), "bottom"), QString()) << ref;
    }
    // setEachCell() lines the inner side as well: A6 and A7 get a right border although column B
    // follows within the range.
    for (const char* ref : {"A6", "B6", "A7", "B7"}) {
        EXPECT_EQ(r.border(QLatin1String(ref), "right"), QStringLiteral("thin")) << ref;
    }
    EXPECT_EQ(r.border(QStringLiteral("A9"), "right"), QString());
    EXPECT_EQ(r.border(QStringLiteral("B9"), "right"), QStringLiteral("thick"));
    EXPECT_EQ(r.border(QStringLiteral("B10"), "right"), QStringLiteral("thick"));
    EXPECT_EQ(lineOfWeight(0), Line::None);
}

// The first block sets the page options and finds them in the file, the second saves an untouched
// page and pins the defaults.
TEST(Workbook, PageSetUp) {
    TempFolder dir;
    {
        Workbook book;
        book.sheet().setText(1, 1, QStringLiteral("x"));
        PageSetup& p = book.sheet().page();
        p.orientation = Orientation::Landscape;
        // An "&" starts a code in a header, so headerLiteral() doubles the one in plain text. Real
        // codes such as "&R" have to stay outside the call, or they would be printed as text.
        p.header = QStringLiteral("&R") + headerLiteral(QStringLiteral("Jugend & Schüler ")) +
                   QStringLiteral("01.02.2025");
        p.footer = QString::fromLatin1(kPageOfPagesFooter);
        p.printGridlines = true;
        p.centerHorizontally = true;
        p.repeatFirstRow = 1;
        p.repeatLastRow = 2;
        p.fitToPagesWide = 1;
        // Four different values, so that two margins written in each other's place would show.
        p.margins = Margins{0.5, 0.4, 0.3, 0.2};
        const XlsxReadBack r = saved(book, dir);
        EXPECT_EQ(r.page[u"orientation"].toString(), QStringLiteral("landscape"));
        EXPECT_EQ(r.page[u"paper"].toInt(), 9);  // A4
        EXPECT_EQ(r.page[u"header"].toString(), QStringLiteral("&RJugend && Schüler 01.02.2025"));
        EXPECT_EQ(r.page[u"footer"].toString(), QStringLiteral("&R&P of &N"));
        EXPECT_TRUE(r.page[u"printGridLines"].toBool());
        EXPECT_TRUE(r.page[u"horizontalCentered"].toBool());
        EXPECT_EQ(r.page[u"printTitleRows"].toString(), QStringLiteral("$1:$2"));
        EXPECT_TRUE(r.page[u"fitToPage"].toBool());
        EXPECT_EQ(r.page[u"fitToWidth"].toInt(), 1);
        // Zero leaves the number of pages downwards open: the sheet is fitted to one page across
        // and may run on over as many pages as its rows need.
        EXPECT_EQ(r.page[u"fitToHeight"].toInt(), 0);
        // The margins come back in the order they were given, so the first and the last stand at 0
        // and 3.
        const QJsonArray m = r.page[u"margins"].toArray();
        EXPECT_EQ(m[0].toDouble(), 0.5);
        EXPECT_EQ(m[3].toDouble(), 0.2);
    }
    {
        // A fresh workbook, so nothing set in the block above can carry over.
        Workbook book;
        book.sheet().setText(1, 1, QStringLiteral("x"));
        const XlsxReadBack r = saved(book, dir);
        EXPECT_EQ(r.page[u"orientation"].toString(), QStringLiteral("portrait"));
        EXPECT_EQ(r.page[u"paper"].toInt(), 9);
        EXPECT_EQ(r.page[u"header"].toString(), QString());
        EXPECT_EQ(r.page[u"footer"].toString(), QString());
        EXPECT_FALSE(r.page[u"printGridLines"].toBool());
        EXPECT_FALSE(r.page[u"horizontalCentered"].toBool());
        EXPECT_EQ(r.page[u"printTitleRows"].toString(), QString());
        EXPECT_FALSE(r.page[u"fitToPage"].toBool());
    }
}

TEST(Workbook, OverlongHeaderIsCutWithoutHalfACode) {
    TempFolder dir;
    Workbook book;
    book.sheet().setText(1, 1, QStringLiteral("x"));
    // The cut at 255 bytes would keep the first "&" of the "&&" alone.
    book.sheet().page().header = QStringLiteral("&R") + QString(252, u'x') + QStringLiteral("&&y");
    // "&R" and 252 letters make 254 bytes, so the first "&" of the pair would be byte 255 and
    // start a code with nothing behind it. The cut therefore falls one byte earlier, and 254
    // remain.
    const XlsxReadBack r = saved(book, dir);
    EXPECT_EQ(r.page[u"header"].toString(), QStringLiteral("&R") + QString(252, u'x'));
}

// Each column of the range shows one rule: blanks count, font size and bold count, numbers and
// dates are measured as displayed, and a column without entries keeps what it had.
TEST(FitColumns, WidthFollowsTheLongestEntryOfTheRange) {
    TempFolder dir;
    Workbook book;
    Sheet& s = book.sheet();
    const QString title = QStringLiteral("A very long title that stays out of the fitting");
    s.setText(1, 1, title);
    s.setText(3, 1, QStringLiteral("Verein"));
    s.setText(4, 1, QStringLiteral("TTC Altenkirchen  "));  // the longest, blanks included
    s.setText(3, 2, QStringLiteral("kurz"));
    s.setFontSize({3, 2, 3, 2}, 22);  // twice the size: twice the characters' width
    s.setText(3, 3, QStringLiteral("fett"));
    s.setBold({3, 3, 3, 3});
    s.setText(3, 4, QStringLiteral("fett"));
    s.setNumber(4, 5, 1234);
    s.setDate(4, 6, QDate(2001, 2, 3));
    s.setColumnWidth(8, 20);  // no entries in the range: kept
    // Rows 3 to 4 and columns A to H. The title in row 1 lies outside, so it must not widen column
    // A.
    s.fitColumns({3, 1, 4, 8});

    const XlsxReadBack r = saved(book, dir);
    // The expected width comes from the library's own fittedWidth(), so the test pins which entry
    // and style decide, not an absolute measure. Comparing whole pixels avoids differences from
    // rounding in the stored width.
    auto px = [](const char* text, const CellStyle& style = {}) {
        return pixelsOf(fittedWidth(QString::fromLatin1(text), style));
    };
    EXPECT_EQ(r.widthPixels(QStringLiteral("A")), px("TTC Altenkirchen  "));
    // The two trailing blanks have to make the column wider than the bare name would.
    EXPECT_GT(r.widthPixels(QStringLiteral("A")), px("TTC Altenkirchen"));
    EXPECT_LT(r.widthPixels(QStringLiteral("A")), pixelsOf(fittedWidth(title, {})));
    CellStyle big;
    big.fontSize = 22;
    EXPECT_EQ(r.widthPixels(QStringLiteral("B")), px("kurz", big));
    EXPECT_EQ(px("kurz", big), pixelsOf(2 * fittedWidth(QStringLiteral("kurz"), {})));
    // Both columns hold the same word, so the difference comes from the bold face alone.
    EXPECT_GT(r.widthPixels(QStringLiteral("C")), r.widthPixels(QStringLiteral("D")));
    EXPECT_EQ(r.widthPixels(QStringLiteral("E")), px("1234"));
    // A date is measured in its displayed form of ten characters, not as the serial number a
    // workbook stores for it.
    EXPECT_EQ(r.widthPixels(QStringLiteral("F")), px("03.02.2001"));
    EXPECT_EQ(r.widthPixels(QStringLiteral("G")), -1);  // never given a width
    // Column H is within the fitted range but has no entry there, so the 20 set before
    // fitColumns() is still in force.
    EXPECT_EQ(r.widthPixels(QStringLiteral("H")), pixelsOf(20));
}

TEST(Workbook, RowHeights) {
    TempFolder dir;
    Workbook book;
    book.sheet().setText(1, 1, QStringLiteral("Runde:  1"));
    book.sheet().setRowHeight(1, 11.25);
    const XlsxReadBack r = saved(book, dir);
    // The reader keys the heights by row number, written as text.
    EXPECT_EQ(r.heights[u"1"].toDouble(), 11.25);
}

// ---- saving ----

TEST(WorkbookSave, ReplacesAnOlderFileWhole) {
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Liste.xlsx"));
    writeFile(path, "alter Inhalt");
    Workbook book;
    book.sheet().setText(1, 1, QStringLiteral("neu"));
    ASSERT_TRUE(book.saveAs(path));
    EXPECT_EQ(readXlsx(path).text(QStringLiteral("A1")), QStringLiteral("neu"));
    // The folder holds just the target, so saving leaves no temporary file beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Liste.xlsx")});
}

// Three ways to fail: while the content is written, when the old file is replaced, and when there
// is no folder. In each the error names the path, and where an older file exists it keeps its
// content.
TEST(WorkbookSave, AFailedSaveKeepsTheOlderFileAndNamesIt) {
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("Liste.xlsx"));
    writeFile(path, "alter Inhalt");

    // A text too long for a cell fails while the workbook is written.
    Workbook tooLong;
    // Excel allows 32767 characters in a cell, so 40000 cannot be written.
    tooLong.sheet().setText(1, 1, QString(40000, u'x'));
    EXPECT_FALSE(tooLong.saveAs(path));
    // Only the start is compared: the reason that follows the path is left open.
    EXPECT_TRUE(tooLong.errorText().startsWith(
        QStringLiteral("Die Datei konnte nicht gespeichert werden:\n") +
        QDir::toNativeSeparators(path) + u'\n'))
        << tooLong.errorText().toStdString();
    EXPECT_EQ(readFile(path), QByteArray("alter Inhalt"));

    // The older file cannot be replaced (as when another program holds it).
    ImmutableFile locked(path);
    // The lock cannot be had in every environment, so this part runs only where it took hold.
    // Declared after dir, it is destroyed before the folder is.
    if (locked.active()) {
        Workbook book;
        book.sheet().setText(1, 1, QStringLiteral("neu"));
        EXPECT_FALSE(book.saveAs(path));
        EXPECT_TRUE(book.errorText().contains(QDir::toNativeSeparators(path)));
        EXPECT_EQ(readFile(path), QByteArray("alter Inhalt"));
    }
    // Checked after the failed attempts, which must not leave a half-written file in the folder
    // either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Liste.xlsx")});

    // No folder to write into.
    Workbook book;
    // The subfolder does not exist, and saveAs() reports that instead of creating it.
    const QString nowhere = dir.file(QStringLiteral("fehlt/Liste.xlsx"));
    EXPECT_FALSE(book.saveAs(nowhere));
    EXPECT_TRUE(book.errorText().contains(QDir::toNativeSeparators(nowhere)));
}

}  // namespace
