/*
 * Writes one draw of one discipline to a worksheet, saves it and opens it. Excel_Hpt_Tro() creates
 * the workbook and ko16Sheet() fills it: it looks up the draw's part of the bracket table, writes
 * the two large brackets and then works through kPlaces for the placement matches. records()
 * supplies the lines of each of these draws. If the part is not found, nothing is saved; an empty
 * path tells the caller that no file was opened.
 */
#include "knockout/sixteen/ko16_excel.h"

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/partition.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/ko_xlsx.h"
#include "platform/spreadsheet_export.h"

namespace knockout::sixteen {

namespace {

using output::PlayerForm;
using output::XlsxRecord;

// Goes through the slots from 1 to the draw's size; rowOf() gives the row within the draw and
// tableRow() the row in the whole table. The result is in slot order and has one record for each
// slot, and ko16Sheet() relies on that count to choose a layout.
std::vector<XlsxRecord> records(const store::Table& t, const engine::PartitionRef& part, int d3,
                                const store::Table* players, bool placement) {
    const engine::DrawDef& d = output::drawOf(engine::ko16System(), d3);
    std::vector<XlsxRecord> out;
    for (int setz = 1; setz <= d.size; ++setz)
        out.push_back(output::xlsxRecord(t, part.tableRow(d.rowOf(setz)), players, PlayerForm::Club,
                                         placement));
    return out;
}

const QStringList& heads() {
    static const QStringList h{QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"),
                               QStringLiteral("  Finale   "), QString()};
    return h;
}

// The place labels and the placement draws beside the two brackets.
struct Placement {
    int d3;  // 0: a label only
    int labelRow, labelCol;
    const char* label;
    bool centred;
    int drawRow;
};
// For example, {7, 18, 7, "Platz 3+4", false, 19} puts the label in row 18, column 7, and writes
// draw 7 with row 19 as its position. Entries with d3 0 have no draw, so their drawRow of 0 is not
// used.
constexpr Placement kPlaces[] = {
    {0, 5, 5, "Platz 1+2", false, 0},     {7, 18, 7, "Platz 3+4", false, 19},
    {4, 25, 5, "Platz 5+6", false, 25},   {9, 30, 7, "Platz 7+8", false, 31},
    {0, 40, 6, "Platz 9+10", true, 0},    {8, 52, 7, "Platz 11+12", false, 53},
    {5, 58, 5, "Platz 13+14", false, 58}, {10, 63, 7, "Platz 15+16", false, 64},
};

}  // namespace

QString ko16ExcelTitle(const QString& heading, QChar d1) {
    // Every letter other than H is named as the consolation draw.
    return heading +
           (d1 == u'H' ? QStringLiteral(" (Hauptrunde)") : QStringLiteral(" (Trostrunde)"));
}

bool ko16Sheet(platform::Sheet& s, const store::Table& t, const store::Table* players, QChar d1,
               int d0, const QString& heading, const QDate& today) {
    // The partition is looked up by a string of one character, so d1 must be a plain letter that
    // fits into one char.
    const auto part =
        engine::findPartition(t, engine::ko16System(), std::string(1, char(d1.unicode())), d0).ref;
    // Leaves before anything is written to the sheet.
    if (!part) return false;
    const QString title = ko16ExcelTitle(heading, d1);
    output::xlsxDrawPage(s, title, today);

    output::xlsxMainDraw(s, 3, records(t, *part, 1, players, false), heads());
    output::xlsxMainDraw(s, 37, records(t, *part, 2, players, false), heads(), false);
    for (const Placement& p : kPlaces) {
        output::xlsxPlaceLabel(s, p.labelRow, p.labelCol, QString::fromUtf8(p.label), p.centred);
        if (p.d3 == 0) {
            // "Platz 1+2" stands right-aligned beside the final, "Platz 9+10" centred.
            if (!p.centred) s.style(p.labelRow, p.labelCol).align = platform::Align::Right;
            // Skips the lookup of a draw, since 0 marks a label that stands alone.
            continue;
        }
        const auto recs = records(t, *part, p.d3, players, true);
        // Any size other than 4 goes to the two-slot layout, so a draw added to kPlaces must have
        // four or two slots.
        if (recs.size() == 4)
            output::xlsxFourSlotDraw(s, recs, p.drawRow);
        else
            output::xlsxTwoSlotDraw(s, recs, p.drawRow);
    }
    s.setText(38, 2, QStringLiteral("Verlierer aus Hauptrunde"));
    // Comes after the last text, so that the columns are fitted to everything written.
    s.fitColumns(platform::CellRange{2, 1, 210, 26});
    return true;
}

QString Excel_Hpt_Tro(const store::WorkFolder& work, const store::Table& bracket,
                      const store::Table* players, QChar d1, int d0, const QString& heading) {
    platform::Workbook book;
    if (!ko16Sheet(book.sheet(), bracket, players, d1, d0, heading, QDate::currentDate()))
        return {};
    // The heading loses its outer blanks: "Einzel " with H gives the name
    // KO__Einzel__Hauptrunde.xlsx.
    const QString path = platform::freshExportPath(
        work.dir(), QStringLiteral("KO__") + heading.trimmed() + QStringLiteral("__") +
                        (d1 == u'H' ? QStringLiteral("Hauptrunde") : QStringLiteral("Trostrunde")) +
                        QStringLiteral(".xlsx"));
    // The path is returned only on success; a failure here gives an empty string, just as a
    // missing draw does above.
    return platform::saveAndOpen(book, path) ? path : QString();
}

}  // namespace knockout::sixteen
