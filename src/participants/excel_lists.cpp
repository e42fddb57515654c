/*
 * Writes one of six fixed participant lists to a workbook and opens it. Each list is a ListDef
 * record that holds its title, selection, sort order, headings and cells, so the code has no
 * branch for a single list. excelParticipantList looks up the record, loads the tables, lets
 * selectRows choose and sort the rows, and hands them to writeBlocks or writeNumbered according to
 * the record's kind. Both writers return the last row they used, which bounds the final font and
 * width settings.
 */
#include "participants/excel_lists.h"

#include <QDate>
#include <stdexcept>
#include <vector>

#include "participants/row_sort.h"
#include "platform/excel_workbook.h"
#include "platform/spreadsheet_export.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace participants {
namespace {

using platform::CellRange;
using platform::Line;
using platform::Side;

// ByTrueGruppe follows the caller's trueGruppe; WithGroup ignores it and takes only participants
// with a group.
enum class Pick { ByTrueGruppe, WithGroup };
// Decides the writer and the first list column: Blocks start in column A, Numbered in column B
// because A holds the running number.
enum class Kind { Blocks, Numbered };

// A participant cell: the field's value as stored, or for the block's first row only, trimmed.
struct DataCell {
    int col;
    const char* field;
    bool firstOfBlockOnly = false;  // written trimmed, on the block's first row only
    // Independent of firstOfBlockOnly: the group list repeats the group on every row but makes
    // only the block's first one bold. Only writeBlocks reads these two flags.
    bool boldOnFirst = false;
};

struct ListDef {
    const char* name;
    const char* fileSuffix;
    const char* title;
    int titleCol;
    Pick pick;
    std::vector<const char*> order;  // empty: record order
    Kind kind;
    // Null for the numbered lists. For the block lists it has to be the first field in order as
    // well, since writeBlocks only compares neighbouring rows and would split a block whose rows
    // do not stand together.
    const char* blockKey;
    std::vector<const char*> headings;  // from the first list column on
    std::vector<DataCell> cells;
};

// These fall on columns B to G. The first is blank because column B has no cell in kNumberedCells,
// so " Gruppe " stands over column 3 and " Altersklasse " over column 7.
const std::vector<const char*> kNumberedHeadings = {"  ",      " Gruppe ",    " Name ",
                                                    " Verein", " Bez./Bem. ", " Altersklasse "};
const std::vector<DataCell> kNumberedCells = {
    {3, "gruppe"}, {4, "name"}, {5, "verein"}, {6, "bezirk"}, {7, "ak"}};

const std::vector<ListDef>& lists() {
    static const std::vector<ListDef> defs = {
        {"Excel_tln",
         "nach_Verein",
         "A u s d r u c k  nach  V e r e i n  ",
         2,
         Pick::ByTrueGruppe,
         {"verein", "name"},
         Kind::Blocks,
         "verein",
         {" Verein", "  ", " Name ", " Gruppe ", " Altersklasse ", " Anz. "},
         {{1, "verein", true, true}, {3, "name"}, {4, "gruppe"}, {5, "ak"}}},
        {"Excel_tln_2",
         "nach_Gruppen",
         "A u s d r u c k  nach  Gr u p p e n",
         2,
         Pick::WithGroup,
         {"gruppe", "lfdnr", "name"},
         Kind::Blocks,
         "gruppe",
         {" Gruppe ", " Name ", " Verein", " Altersklasse ", " Bezirk ", " Anz. "},
         {{1, "gruppe", false, true}, {2, "name"}, {3, "verein"}, {4, "ak"}, {5, "bezirk"}}},
        {"Excel_tln_3",
         "nach_Altersklasse",
         "A u s d r u c k  nach  A l t e r s k l a s s e",
         2,
         Pick::ByTrueGruppe,
         {"ak", "gruppe", "lfdnr", "name"},
         Kind::Blocks,
         "ak",
         {" Altersklasse ", " Gruppe ", " Name ", " Verein", " Bezirk ", " Anz. "},
         {{1, "ak"}, {2, "gruppe"}, {3, "name"}, {4, "verein"}, {5, "bezirk"}}},
        {"Excel_tln_4",
         "nach_Namen",
         "Teilnehmer-Liste  (nach Namen sortiert)",
         2,
         Pick::ByTrueGruppe,
         {"name", "verein", "gruppe"},
         Kind::Numbered,
         nullptr,
         kNumberedHeadings,
         kNumberedCells},
        {"Excel_tln_5",
         "nach_Bezirk",
         "A u s d r u c k  nach  B e z i r k  (Bemerkung)",
         2,
         Pick::WithGroup,
         {"bezirk", "ak", "gruppe", "name"},
         Kind::Blocks,
         "bezirk",
         {" Bezirk ", " Gruppe ", " Name ", " Verein", " Altersklasse ", " Anz. "},
         {{1, "bezirk", false, true}, {2, "gruppe"}, {3, "name"}, {4, "verein"}, {5, "ak"}}},
        {"Excel_tln_6",
         "unsortiert",
         "Teilnehmer-Liste  (unsortiert)",
         3,
         Pick::ByTrueGruppe,
         {},
         Kind::Numbered,
         nullptr,
         kNumberedHeadings,
         kNumberedCells},
    };
    return defs;
}

const ListDef& listNamed(const QString& name) {
    for (const ListDef& d : lists()) {
        if (name.compare(QLatin1String(d.name), Qt::CaseInsensitive) == 0) return d;
    }
    // The name is the only key to a definition, so there is no default list to fall back on.
    throw std::invalid_argument("unknown participant list: " + name.toStdString());
}

constexpr int kCountCol = 6;      // F: the block's count and the total
constexpr int kLastBlockCol = 6;  // block lists: A to F
constexpr int kLastNumberedCol = 7;
constexpr int kColumnAL = 38;
constexpr int kHeadingRow = 3;
constexpr int kFirstDataRow = 4;
constexpr int kHeadingWidth = 80;

bool withGroup(const ListDef& def, int trueGruppe) {
    return def.pick == Pick::WithGroup || trueGruppe != 0;
}

// The tournament name for the page header: trimmed and, when there is one, filled with blanks
// to 80 characters so that the date stands apart from it.
QString headingText(const store::WorkFolder& work) {
    // A folder without the settings table is no error: the header then shows the date alone.
    if (!work.tableExists(QLatin1String(tables::kSettings))) return {};
    const store::Table settings =
        store::Table::load(work.tablePath(QLatin1String(tables::kSettings)));
    const QString name = tables::readSetting(settings, QStringLiteral("TURNIERNAME")).trimmed();
    // A name of 30 characters gets 50 blanks; one longer than 80 is kept whole and the date
    // follows directly.
    return name.isEmpty() ? name : name.leftJustified(kHeadingWidth, u' ');
}

void setUpPage(platform::Sheet& sheet, const QString& heading) {
    platform::PageSetup& p = sheet.page();
    p.orientation = platform::Orientation::Portrait;
    // An ampersand starts a code in spreadsheet headers. "&R" is meant as one, so it stays outside
    // headerLiteral, which gets only the name and the date.
    p.header = QStringLiteral("&R") +
               platform::headerLiteral(heading + platform::germanDate(QDate::currentDate()));
    p.footer = QString::fromLatin1(platform::kPageOfPagesFooter);
    p.printGridlines = true;
    p.centerHorizontally = true;
}

void writeHeadings(platform::Sheet& sheet, const ListDef& def, int firstCol, int lastCol) {
    for (std::size_t i = 0; i < def.headings.size(); ++i) {
        const int col = firstCol + static_cast<int>(i);
        const QString text = QString::fromLatin1(def.headings[i]);
        sheet.setText(kHeadingRow, col, text);
        if (!text.trimmed().isEmpty()) sheet.style(kHeadingRow, col).bold = true;
    }
    sheet.setEdge({kHeadingRow, firstCol, kHeadingRow, lastCol}, Side::Bottom, Line::Medium);
}

// Block lists: one run of rows per block key, the block's count on its last row, the total
// below the last block. Returns the last row written.
int writeBlocks(platform::Sheet& sheet, const ListDef& def, const store::Table& t,
                const std::vector<int>& rows) {
    // For keys A, A, B the data goes to rows 4 to 6: row 5 closes block A with the count 2 and row
    // 6 closes block B with 1. row is then 7, which stays empty, and the total of 3 goes to row 8.
    int row = kFirstDataRow;
    int inBlock = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        const QString key = t.text(r, def.blockKey);
        // A block begins where the stored key differs from the one in the row before, and ends
        // where it differs from the next. A block of one row is both first and last, so it gets
        // its bold key and its count together.
        const bool first = i == 0 || t.text(rows[i - 1], def.blockKey) != key;
        const bool last = i + 1 == rows.size() || t.text(rows[i + 1], def.blockKey) != key;
        inBlock = first ? 1 : inBlock + 1;
        for (const DataCell& c : def.cells) {
            // The cell is left empty on the block's later rows, so the club's name appears once
            // per block.
            if (c.firstOfBlockOnly && !first) continue;
            sheet.setText(row, c.col,
                          c.firstOfBlockOnly ? t.trimmed(r, c.field) : t.text(r, c.field));
            if (c.boldOnFirst && first) sheet.style(row, c.col).bold = true;
        }
        if (last) {
            sheet.setNumber(row, kCountCol, inBlock);
            sheet.style(row, kCountCol).bold = true;
            sheet.setEdge({row, 1, row, kLastBlockCol}, Side::Bottom, Line::Medium);
        }
        ++row;
    }
    const int totalRow = row + 1;
    sheet.setText(totalRow, kCountCol - 1, QStringLiteral(" gesamt Anzahl:"));
    sheet.setNumber(totalRow, kCountCol, static_cast<double>(rows.size()));
    sheet.setBold({totalRow, kCountCol - 1, totalRow, kCountCol});
    return totalRow;
}

// Numbered lists: a running number in small print before each participant.
int writeNumbered(platform::Sheet& sheet, const ListDef& def, const store::Table& t,
                  const std::vector<int>& rows) {
    // Needs at least one row: with none, lastRow would be 3 and the closing line would fall on the
    // headings. excelParticipantList returns before that.
    int row = kFirstDataRow;
    for (std::size_t i = 0; i < rows.size(); ++i, ++row) {
        sheet.setNumber(row, 1, static_cast<double>(i + 1));
        sheet.style(row, 1).fontSize = 8;
        for (const DataCell& c : def.cells) sheet.setText(row, c.col, t.text(rows[i], c.field));
    }
    const int lastRow = row - 1;
    // The line starts at column 2, so the running numbers stand outside the frame.
    sheet.setEdge({lastRow, 2, lastRow, kLastNumberedCol}, Side::Bottom, Line::Medium);
    return lastRow;
}

std::vector<int> selectRows(const ListDef& def, const store::Table& t, int trueGruppe) {
    const bool grouped = withGroup(def, trueGruppe);
    std::vector<int> rows = liveRows(t, [grouped](const store::Table& tt, int r) {
        // Keeps a row when "has a group" agrees with grouped: a blank group gives true != true and
        // is dropped when groups are wanted, but true != false and is kept when they are not. A
        // group of blanks counts as none.
        return tt.trimmed(r, "gruppe").isEmpty() != grouped;
    });
    if (def.order.empty()) return rows;
    // All order fields are joined into one key, so the first decides and the later ones break
    // ties. They are joined as stored, not trimmed: trimming would let the next field's letters
    // move up behind a short value and upset the order.
    SortKey key{[&def](const store::Table& tt, int r) {
        QString k;
        for (const char* f : def.order) k += tt.text(r, f);
        return k;
    }};
    return sortRows(t, std::move(rows), {key});
}

}  // namespace

QString participantListFileName(const QString& listName, int trueGruppe) {
    const ListDef& def = listNamed(listName);
    // The prefix follows the rows really chosen, not the argument alone: "Excel_tln" with 0 gives
    // "Teilnehmer_ohne_Gruppe_nach_Verein.xlsx", but "Excel_tln_2" with 0 still gives
    // "Teilnehmer_mit_Gruppe_nach_Gruppen.xlsx".
    return (withGroup(def, trueGruppe) ? QStringLiteral("Teilnehmer_mit_Gruppe_")
                                       : QStringLiteral("Teilnehmer_ohne_Gruppe_")) +
           QLatin1String(def.fileSuffix) + QStringLiteral(".xlsx");
}

void excelParticipantList(const QString& listName, const store::WorkFolder& work, int trueGruppe) {
    // Looked up first, so that an unknown name throws before any table is read.
    const ListDef& def = listNamed(listName);
    const QString heading = headingText(work);
    const store::Table t = store::Table::load(work.tablePath(QLatin1String(tables::kTtAlle)));
    const std::vector<int> rows = selectRows(def, t, trueGruppe);
    // Both writers and the ranges below rely on at least one row.
    if (rows.empty()) return;

    platform::Workbook book;
    platform::Sheet& sheet = book.sheet();
    setUpPage(sheet, heading);
    sheet.setText(1, def.titleCol, QString::fromLatin1(def.title));
    sheet.style(1, def.titleCol).fontSize = 14;
    sheet.style(1, def.titleCol).bold = true;

    const bool blocks = def.kind == Kind::Blocks;
    const int firstCol = blocks ? 1 : 2;
    writeHeadings(sheet, def, firstCol, blocks ? kLastBlockCol : kLastNumberedCol);
    const int lastRow =
        blocks ? writeBlocks(sheet, def, t, rows) : writeNumbered(sheet, def, t, rows);

    // The running numbers of the numbered lists stay small: their column is left out.
    const CellRange body{kHeadingRow, firstCol, lastRow, kColumnAL};
    // The body begins at the heading row, so the title in row 1 keeps its size of 14 and does not
    // widen a column. The size is set before the columns are fitted to it.
    sheet.setFontSize(body, 10);
    sheet.fitColumns(body);

    platform::saveAndOpen(
        book, platform::freshExportPath(work.dir(), participantListFileName(listName, trueGruppe)));
}

}  // namespace participants
