// The six participant lists as workbooks, read back cell by cell.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <vector>

#include "participant_tables.h"
#include "participants/excel_lists.h"
#include "platform/excel_workbook.h"
#include "platform/recording_document_opener.h"
#include "platform/recording_messages.h"
#include "platform/spreadsheet_export.h"
#include "support/qt_print.h"
#include "support/strings.h"
#include "support/xlsx_read_back.h"

using namespace participants;

namespace {

// Zorn has start number 1 and Abel 2, so that the orders by name and by group differ.
void threeWithGroupOneWithout(ParticipantFolder& f) {
    // Ohne has no group and so appears in the lists of those without one. Gert has a group, club
    // and number, and nothing but his deletion mark sets him apart from the others.
    store::Table& t = f.participants({
        {.gruppe = "A1",
         .name = "Zorn, Max",
         .club = "TTC Xanten",
         .district = "Nord",
         .ak = "Jungen 15",
         .lfdnr = "01"},
        {.gruppe = "A1",
         .name = "Abel, Udo",
         .club = "TTC Xanten",
         .district = "Süd",
         .ak = "Jungen 15",
         .lfdnr = "02"},
        {.gruppe = "B2",
         .name = "Meier, Eva",
         .club = "TTC Ypsilon",
         .district = "Nord",
         .ak = "Mäd. 13",
         .lfdnr = "01"},
        {.name = "Ohne, Otto", .club = "TuS Ärzen", .ak = "Jungen 13"},
        {.gruppe = "A1",
         .name = "Gelöscht, Gert",
         .club = "TTC Xanten",
         .district = "Nord",
         .ak = "Jungen 15",
         .lfdnr = "03"},
    });
    // Row 4 is Gert. Unmarked he would be a third participant of TTC Xanten, so the counts of two
    // and the total of three also show that deleted rows are left out.
    t.setDeleted(4, true);
    t.save();
}

// Runs one list and reads its workbook from the path that the list's own file name gives, so a
// wrong name shows up as a failed read. The callers use a fresh folder for each list, which keeps
// an earlier workbook from being read by mistake.
XlsxReadBack writtenList(ParticipantFolder& f, const char* list, int trueGruppe) {
    excelParticipantList(QString::fromLatin1(list), f.work(), trueGruppe);
    return readXlsx(platform::exportPath(
        f.tmp().path(), participantListFileName(QString::fromLatin1(list), trueGruppe)));
}

// Columns count from 1, as rows do: cellName(3, 4) is "C4".
QString cellName(int col, int row) {
    return platform::columnName(col) + QString::number(row);
}

TEST(SpreadsheetLists, ClubListBlocksCountsAndTotal) {
    ParticipantFolder f;
    threeWithGroupOneWithout(f);
    platform::ScopedMessages rec;
    platform::ScopedDocumentOpener opener;
    const XlsxReadBack r = writtenList(f, "Excel_tln", 1);

    EXPECT_EQ(r.text(QStringLiteral("B1")), QStringLiteral("A u s d r u c k  nach  V e r e i n  "));
    EXPECT_EQ(r.size(QStringLiteral("B1")), 14);
    EXPECT_TRUE(r.bold(QStringLiteral("B1")));

    // The array counts from 0 and the columns from 1, hence the c - 1 below. The second heading is
    // blank because column B holds no data and only separates the club from the name.
    const char* headings[] = {" Verein", "  ", " Name ", " Gruppe ", " Altersklasse ", " Anz. "};
    for (int c = 1; c <= 6; ++c) {
        const QString ref = cellName(c, 3);
        EXPECT_EQ(r.text(ref), QLatin1String(headings[c - 1])) << ref.toStdString();
        EXPECT_EQ(r.bold(ref), c != 2) << ref.toStdString();  // blanks only: not bold
        EXPECT_EQ(r.border(ref, "bottom"), QStringLiteral("medium")) << ref.toStdString();
    }
    // The line under the headings ends with the last heading in column F.
    EXPECT_EQ(r.border(QStringLiteral("G3"), "bottom"), QString());

    // Club X with two, club Y with one participant.
    EXPECT_EQ(r.text(QStringLiteral("A4")), QStringLiteral("TTC Xanten"));
    EXPECT_TRUE(r.bold(QStringLiteral("A4")));
    EXPECT_EQ(r.text(QStringLiteral("C4")), padded("Abel, Udo", 20));
    EXPECT_EQ(r.text(QStringLiteral("D4")), padded("A1", 4));
    EXPECT_EQ(r.text(QStringLiteral("E4")), padded("Jungen 15", 9));
    // The count stands on the last row of a club, and Abel's row is the first of two.
    EXPECT_TRUE(r.value(QStringLiteral("F4")).isNull());
    // The club is written once per block, so Zorn's row has none.
    EXPECT_TRUE(r.value(QStringLiteral("A5")).isNull());
    EXPECT_EQ(r.text(QStringLiteral("C5")), padded("Zorn, Max", 20));
    EXPECT_EQ(r.value(QStringLiteral("F5")).toDouble(), 2);
    EXPECT_TRUE(r.bold(QStringLiteral("F5")));
    EXPECT_EQ(r.text(QStringLiteral("A6")), QStringLiteral("TTC Ypsilon"));
    EXPECT_EQ(r.text(QStringLiteral("C6")), padded("Meier, Eva", 20));
    EXPECT_EQ(r.value(QStringLiteral("F6")).toDouble(), 1);
    // Rows 5 and 6 are the last rows of the two clubs and carry the closing line. Row 4 lies
    // inside the first block and has none, which is checked after the loop.
    for (int row : {5, 6}) {
        for (int c = 1; c <= 6; ++c) {
            EXPECT_EQ(r.border(cellName(c, row), "bottom"), QStringLiteral("medium"))
                << cellName(c, row).toStdString();
        }
        EXPECT_EQ(r.border(cellName(7, row), "bottom"), QString());
    }
    EXPECT_EQ(r.border(QStringLiteral("A4"), "bottom"), QString());
    // Row 7 stays empty to set the total in row 8 apart from the last block.
    for (int c = 1; c <= 6; ++c) EXPECT_TRUE(r.value(cellName(c, 7)).isNull());
    EXPECT_EQ(r.text(QStringLiteral("E8")), QStringLiteral(" gesamt Anzahl:"));
    // Two of TTC Xanten and one of TTC Ypsilon. Ohne is not counted, because this list takes
    // participants with a group.
    EXPECT_EQ(r.value(QStringLiteral("F8")).toDouble(), 3);
    EXPECT_TRUE(r.bold(QStringLiteral("E8")));
    EXPECT_TRUE(r.bold(QStringLiteral("F8")));
    EXPECT_FALSE(r.has(QStringLiteral("A9")));

    // Size 10 from row 3 to the total, columns A to AL.
    for (const char* ref : {"A3", "C4", "F8", "AL3", "AL8", "G5"}) {
        // The font size is set for the whole range, so even empty cells such as AL8 exist in the
        // workbook. The range ends at AL: the check below finds no AM8.
        EXPECT_EQ(r.size(QLatin1String(ref)), 10) << ref;
    }
    EXPECT_FALSE(r.has(QStringLiteral("AM8")));

    // Widths fitted to rows 3 to 8; the title does not widen its column.
    platform::CellStyle bold10;
    bold10.bold = true;
    bold10.fontSize = 10;
    platform::CellStyle plain10;
    plain10.fontSize = 10;
    // "TTC Ypsilon" is one character longer than "TTC Xanten" and decides the width. It is
    // measured in bold because the club names are bold, and without filling blanks because this
    // list trims them.
    EXPECT_EQ(r.widthPixels(QStringLiteral("A")),
              pixelsOf(platform::fittedWidth(QStringLiteral("TTC Ypsilon"), bold10)));
    // Two blanks are the widest content of column B below the title. Measuring the title in B1 too
    // would make this narrow gap as wide as the title.
    EXPECT_EQ(r.widthPixels(QStringLiteral("B")),
              pixelsOf(platform::fittedWidth(QStringLiteral("  "), plain10)));
    EXPECT_EQ(r.widthPixels(QStringLiteral("C")),
              pixelsOf(platform::fittedWidth(padded("", 20), plain10)));
    // The bold label of the total is longer than the heading and the nine characters of an age
    // class, so it sets the width of column E.
    EXPECT_EQ(r.widthPixels(QStringLiteral("E")),
              pixelsOf(platform::fittedWidth(QStringLiteral(" gesamt Anzahl:"), bold10)));
    // The value -1 means that the column has no width of its own. G lies beyond the six columns
    // that are fitted.
    EXPECT_EQ(r.widthPixels(QStringLiteral("G")), -1);

    EXPECT_EQ(r.page[u"orientation"].toString(), QStringLiteral("portrait"));
    EXPECT_EQ(r.page[u"footer"].toString(), QStringLiteral("&R&P of &N"));
    EXPECT_TRUE(r.page[u"printGridLines"].toBool());
    EXPECT_TRUE(r.page[u"horizontalCentered"].toBool());

    EXPECT_EQ(opener->opened(),
              QStringList{f.tmp().path() +
                          QStringLiteral("/Excel/Teilnehmer_mit_Gruppe_nach_Verein.xlsx")});
    EXPECT_EQ(rec->count(), 0);
}

// The same participants through every list: which rows, in which order, in which columns.
TEST(SpreadsheetLists, EachListsSelectionOrderAndColumns) {
    // One run of a list with what its workbook must hold. titleRef and firstHeadingCol vary
    // because the numbered lists start their headings in column B and keep A for the running
    // number.
    struct Case {
        const char* list;
        int trueGruppe;
        const char* file;
        const char* titleRef;
        const char* title;
        int firstHeadingCol;
        std::vector<const char*> headings;
        int nameCol;
        std::vector<const char*> names;                 // in row order from row 4
        // Columns count from 1 here, and just the listed ones are checked. An empty list checks
        // none.
        std::vector<std::pair<int, QString>> firstRow;  // column, text of row 4
    };
    // Shared by Excel_tln_4 and Excel_tln_6. The blank first heading falls on column B, so "
    // Gruppe " stands in C and " Name " in D.
    const std::vector<const char*> numbered = {"  ",      " Gruppe ",    " Name ",
                                               " Verein", " Bez./Bem. ", " Altersklasse "};
    // The number after the list name chooses between participants with a group (1) and without
    // (0). Excel_tln_2 and Excel_tln_5 run here with 0 and still list those with a group, as their
    // file names say. Within a block, Zorn precedes Abel by start number, not by name. The club is
    // trimmed in Excel_tln but keeps its filling blanks in the others. "excel_TLN_6" shows that
    // case does not matter in the list name.
    const Case cases[] = {
        {"Excel_tln",
         0,
         "Teilnehmer_ohne_Gruppe_nach_Verein.xlsx",
         "B1",
         "A u s d r u c k  nach  V e r e i n  ",
         1,
         {" Verein", "  ", " Name ", " Gruppe ", " Altersklasse ", " Anz. "},
         3,
         {"Ohne, Otto"},
         {{1, QStringLiteral("TuS Ärzen")}, {4, padded("", 4)}, {5, padded("Jungen 13", 9)}}},
        {"Excel_tln_2",
         0,
         "Teilnehmer_mit_Gruppe_nach_Gruppen.xlsx",
         "B1",
         "A u s d r u c k  nach  Gr u p p e n",
         1,
         {" Gruppe ", " Name ", " Verein", " Altersklasse ", " Bezirk ", " Anz. "},
         2,
         {"Zorn, Max", "Abel, Udo", "Meier, Eva"},
         {{1, padded("A1", 4)},
          {3, padded("TTC Xanten", 14)},
          {4, padded("Jungen 15", 9)},
          {5, padded("Nord", 5)}}},
        {"Excel_tln_3",
         1,
         "Teilnehmer_mit_Gruppe_nach_Altersklasse.xlsx",
         "B1",
         "A u s d r u c k  nach  A l t e r s k l a s s e",
         1,
         {" Altersklasse ", " Gruppe ", " Name ", " Verein", " Bezirk ", " Anz. "},
         3,
         {"Zorn, Max", "Abel, Udo", "Meier, Eva"},
         {{1, padded("Jungen 15", 9)},
          {2, padded("A1", 4)},
          {4, padded("TTC Xanten", 14)},
          {5, padded("Nord", 5)}}},
        {"Excel_tln_3",
         0,
         "Teilnehmer_ohne_Gruppe_nach_Altersklasse.xlsx",
         "B1",
         "A u s d r u c k  nach  A l t e r s k l a s s e",
         1,
         {" Altersklasse ", " Gruppe ", " Name ", " Verein", " Bezirk ", " Anz. "},
         3,
         {"Ohne, Otto"},
         {{1, padded("Jungen 13", 9)}}},
        {"Excel_tln_4",
         1,
         "Teilnehmer_mit_Gruppe_nach_Namen.xlsx",
         "B1",
         "Teilnehmer-Liste  (nach Namen sortiert)",
         2,
         numbered,
         4,
         {"Abel, Udo", "Meier, Eva", "Zorn, Max"},
         {{3, padded("A1", 4)},
          {5, padded("TTC Xanten", 14)},
          {6, padded("Süd", 5)},
          {7, padded("Jungen 15", 9)}}},
        {"Excel_tln_4",
         0,
         "Teilnehmer_ohne_Gruppe_nach_Namen.xlsx",
         "B1",
         "Teilnehmer-Liste  (nach Namen sortiert)",
         2,
         numbered,
         4,
         {"Ohne, Otto"},
         {{5, padded("TuS Ärzen", 14)}}},
        {"Excel_tln_5",
         0,
         "Teilnehmer_mit_Gruppe_nach_Bezirk.xlsx",
         "B1",
         "A u s d r u c k  nach  B e z i r k  (Bemerkung)",
         1,
         {" Bezirk ", " Gruppe ", " Name ", " Verein", " Altersklasse ", " Anz. "},
         3,
         {"Zorn, Max", "Meier, Eva", "Abel, Udo"},
         {{1, padded("Nord", 5)},
          {2, padded("A1", 4)},
          {4, padded("TTC Xanten", 14)},
          {5, padded("Jungen 15", 9)}}},
        // The stored order, whatever the screen shows.
        {"Excel_tln_6",
         1,
         "Teilnehmer_mit_Gruppe_unsortiert.xlsx",
         "C1",
         "Teilnehmer-Liste  (unsortiert)",
         2,
         numbered,
         4,
         {"Zorn, Max", "Abel, Udo", "Meier, Eva"},
         {{3, padded("A1", 4)}, {6, padded("Nord", 5)}}},
        {"excel_TLN_6",
         0,
         "Teilnehmer_ohne_Gruppe_unsortiert.xlsx",
         "C1",
         "Teilnehmer-Liste  (unsortiert)",
         2,
         numbered,
         4,
         {"Ohne, Otto"},
         {}},
    };
    for (const Case& c : cases) {
        // Several cases use the same list, so the trace needs the number as well to tell which one
        // failed.
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.trueGruppe));
        // A new folder for every case keeps the files and the recorded openings apart, so exactly
        // one opening is expected below.
        ParticipantFolder f;
        threeWithGroupOneWithout(f);
        platform::ScopedDocumentOpener opener;
        EXPECT_EQ(participantListFileName(QLatin1String(c.list), c.trueGruppe),
                  QLatin1String(c.file));
        const XlsxReadBack r = writtenList(f, c.list, c.trueGruppe);
        ASSERT_EQ(opener->opened().size(), 1);
        EXPECT_EQ(QFileInfo(opener->opened()[0]).fileName(), QLatin1String(c.file));

        EXPECT_EQ(r.text(QLatin1String(c.titleRef)), QString::fromUtf8(c.title));
        EXPECT_TRUE(r.bold(QLatin1String(c.titleRef)));
        EXPECT_EQ(r.size(QLatin1String(c.titleRef)), 14);
        for (std::size_t i = 0; i < c.headings.size(); ++i) {
            // The headings are in row 3. With firstHeadingCol 2 the sixth heading falls on column
            // 7, which is G.
            EXPECT_EQ(r.text(cellName(c.firstHeadingCol + static_cast<int>(i), 3)),
                      QLatin1String(c.headings[i]));
        }
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(r.text(cellName(c.nameCol, 4 + static_cast<int>(i))), padded(c.names[i], 20));
        }
        // The row after the last expected name must be empty, otherwise a list with too many
        // participants would pass.
        EXPECT_TRUE(r.value(cellName(c.nameCol, 4 + static_cast<int>(c.names.size()))).isNull());
        for (const auto& [col, text] : c.firstRow) {
            EXPECT_EQ(r.text(cellName(col, 4)), text) << cellName(col, 4).toStdString();
        }
    }
}

TEST(SpreadsheetLists, BlockKeysAreBoldOnTheBlocksFirstRowWhereTheListSaysSo) {
    // firstBold tells whether the key in column A is bold on the block's first row, secondWritten
    // whether the key is repeated on the second row. Excel_tln is the one that writes it once per
    // block, and Excel_tln_3 the one that does not make it bold.
    const struct {
        const char* list;
        bool firstBold;
        bool secondWritten;
    } cases[] = {{"Excel_tln", true, false},
                 {"Excel_tln_2", true, true},
                 {"Excel_tln_3", false, true},
                 {"Excel_tln_5", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        ParticipantFolder f;
        // One block of two under every key.
        f.participants({{.gruppe = "A1",
                         .name = "Abel",
                         .club = "TTC",
                         .district = "Nord",
                         .ak = "Jungen 15",
                         .lfdnr = "01"},
                        {.gruppe = "A1",
                         .name = "Bebel",
                         .club = "TTC",
                         .district = "Nord",
                         .ak = "Jungen 15",
                         .lfdnr = "02"}});
        platform::ScopedDocumentOpener opener;
        const XlsxReadBack r = writtenList(f, c.list, 1);
        // Both participants share club, group, age class and district, so they form one block in
        // rows 4 and 5 whichever key the list uses.
        EXPECT_EQ(r.bold(QStringLiteral("A4")), c.firstBold);
        EXPECT_FALSE(r.bold(QStringLiteral("A5")));
        EXPECT_EQ(!r.value(QStringLiteral("A5")).isNull(), c.secondWritten);
        // The count of two stands on the block's last row, so F4 has to be empty.
        EXPECT_EQ(r.value(QStringLiteral("F5")).toDouble(), 2);
        EXPECT_TRUE(r.value(QStringLiteral("F4")).isNull());
    }
}

TEST(SpreadsheetLists, NumberedListsHaveSmallRunningNumbersAndNoCounts) {
    ParticipantFolder f;
    threeWithGroupOneWithout(f);
    platform::ScopedDocumentOpener opener;
    const XlsxReadBack r = writtenList(f, "Excel_tln_4", 1);
    for (int row = 4; row <= 6; ++row) {
        // The data begin in row 4, so rows 4, 5 and 6 carry the numbers 1, 2 and 3, as number
        // values and in a smaller type than the names.
        EXPECT_EQ(r.value(cellName(1, row)).toDouble(), row - 3);
        EXPECT_EQ(r.size(cellName(1, row)), 8);
        EXPECT_TRUE(r.value(cellName(2, row)).isNull());
        EXPECT_EQ(r.size(cellName(4, row)), 10);
    }
    // Column B has only the blank heading, which is not made bold, just as in the club list.
    EXPECT_FALSE(r.bold(QStringLiteral("B3")));
    EXPECT_TRUE(r.bold(QStringLiteral("C3")));
    // These lists have no blocks, so besides the one under the headings there is a single closing
    // line, under the last participant in row 6. It runs from B to G and leaves out the running
    // numbers in A.
    for (int c = 2; c <= 7; ++c) {
        EXPECT_EQ(r.border(cellName(c, 3), "bottom"), QStringLiteral("medium"));
        EXPECT_EQ(r.border(cellName(c, 6), "bottom"), QStringLiteral("medium"));
        EXPECT_EQ(r.border(cellName(c, 5), "bottom"), QString());
    }
    EXPECT_EQ(r.border(QStringLiteral("A3"), "bottom"), QString());
    EXPECT_EQ(r.border(QStringLiteral("A6"), "bottom"), QString());
    EXPECT_EQ(r.border(QStringLiteral("H6"), "bottom"), QString());
    // Nothing follows the last participant: neither an empty row nor a total.
    EXPECT_FALSE(r.has(QStringLiteral("A7")));
    EXPECT_FALSE(r.has(QStringLiteral("A8")));
    EXPECT_FALSE(r.has(QStringLiteral("F8")));
    // Column A is not fitted: it stays out of the range of the running numbers.
    EXPECT_EQ(r.widthPixels(QStringLiteral("A")), -1);
    EXPECT_GT(r.widthPixels(QStringLiteral("D")), 0);
}

TEST(SpreadsheetLists, PageHeaderHoldsTheTournamentNameAndTheDate) {
    // Longer than the 80 characters to which shorter names are filled up, to show that a long name
    // is neither cut nor followed by blanks.
    const QString longName = QString(85, u'x');
    // A name is trimmed, then filled with blanks to 80 characters, and its & is doubled, because a
    // single & begins a code in an Excel page header. "Jugend & Schüler" has 16 characters and
    // gets 64 blanks; the doubled & is not counted. An empty name gets no filling, so the header
    // is the date alone.
    const struct {
        std::optional<QString> name;  // none: no settings table
        QString headerText;
    } cases[] = {
        {std::nullopt, {}},
        {QStringLiteral(""), {}},
        {QStringLiteral("  Jugend & Schüler  "),
         QStringLiteral("Jugend && Schüler") + QString(80 - 16, u' ')},
        {longName, longName},
    };
    for (const auto& c : cases) {
        ParticipantFolder f;
        threeWithGroupOneWithout(f);
        // Without a name the settings table is not created at all, which is a different case from
        // a table that holds an empty name.
        if (c.name) f.tournamentName(*c.name);
        platform::ScopedDocumentOpener opener;
        // The date is taken before and after the export, and either one is accepted, so the test
        // also holds when midnight falls in between.
        const QString before = platform::germanDate(QDate::currentDate());
        const XlsxReadBack r = writtenList(f, "Excel_tln_6", 1);
        const QString header = r.page[u"header"].toString();
        const QString after = platform::germanDate(QDate::currentDate());
        EXPECT_TRUE(header == QStringLiteral("&R") + c.headerText + before ||
                    header == QStringLiteral("&R") + c.headerText + after)
            << header.toStdString() << " / " << c.headerText.toStdString();
    }
}

TEST(SpreadsheetLists, NothingSelectedWritesNothing) {
    ParticipantFolder f;
    // The only participant has no group, so every list below, asked for those with a group, finds
    // nobody.
    f.participants({{.name = "Ohne, Otto", .club = "TuS", .ak = "Jungen 13"}});
    platform::ScopedMessages rec;
    platform::ScopedDocumentOpener opener;
    for (const char* list : {"Excel_tln", "Excel_tln_2", "Excel_tln_5", "Excel_tln_6"}) {
        excelParticipantList(QLatin1String(list), f.work(), 1);
    }
    // An empty selection ends quietly: no file is opened and no message appears.
    EXPECT_TRUE(opener->opened().isEmpty());
    EXPECT_EQ(rec->count(), 0);
    EXPECT_FALSE(QFileInfo::exists(
        f.tmp().file(QStringLiteral("Excel/Teilnehmer_mit_Gruppe_nach_Verein.xlsx"))));
}

TEST(SpreadsheetLists, NoProgramToShowItLeavesTheFileAndSaysSo) {
    ParticipantFolder f;
    threeWithGroupOneWithout(f);
    platform::ScopedMessages rec;
    platform::ScopedDocumentOpener opener;
    opener->setAnswer(false);
    excelParticipantList(QStringLiteral("Excel_tln_2"), f.work(), 1);
    // Stops the test unless there is exactly one message, since last() below needs one to look at.
    ASSERT_EQ(rec->count(), 1);
    const QString file =
        f.tmp().file(QStringLiteral("Excel/Teilnehmer_mit_Gruppe_nach_Gruppen.xlsx"));
    // The message gives the path with the separators of the platform, so the expected text has to
    // convert it as well.
    EXPECT_EQ(rec->last().text,
              QStringLiteral("Die Datei ist gespeichert:\n") + QDir::toNativeSeparators(file) +
                  QStringLiteral("\n\nKein Programm auf diesem Rechner konnte sie öffnen."));
    EXPECT_EQ(rec->last().title, QStringLiteral("INFO:"));
    EXPECT_TRUE(QFileInfo::exists(file));
}

TEST(SpreadsheetLists, UnknownListIsRefused) {
    ParticipantFolder f;
    // With participants in the table, the exception can only come from the unknown list name and
    // not from an empty selection.
    threeWithGroupOneWithout(f);
    EXPECT_THROW(excelParticipantList(QStringLiteral("Excel_tln_7"), f.work(), 1),
                 std::invalid_argument);
}

}  // namespace
