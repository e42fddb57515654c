/*
 * Lays out both draws of an eight-player discipline on one spreadsheet page and saves it as a
 * workbook. The row numbers of each draw are looked up in the bracket table, turned into cell
 * records and handed to the shared drawing helpers at offsets from a base row. The same routine
 * draws both halves, so a changed offset moves both. Both draws must be found before the first
 * cell is written.
 */
#include "knockout/eight/ko8_excel.h"

#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/partition.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/ko_xlsx.h"
#include "platform/spreadsheet_export.h"

namespace knockout::eight {

namespace {

using output::PlayerForm;
using output::XlsxRecord;

const QString kMarker = QStringLiteral("<Tisch:");

// A called match's marker is no name: its cell stays empty.
void dropMarker(QString& text) {
    // Only a marker at the very start counts, and the text after it is cleared with it.
    if (text.startsWith(kMarker)) text.clear();
}

std::vector<XlsxRecord> records(const store::Table& t, const engine::PartitionRef& half, int d3,
                                const store::Table* players) {
    // d3 1 is the main bracket of the half; the other values passed here, 4, 7 and 8, are
    // placement matches.
    const bool placement = d3 != 1;
    std::vector<XlsxRecord> out;
    for (int row : output::drawTableRows(half, output::drawOf(engine::ko8System(), d3))) {
        XlsxRecord r = output::xlsxRecord(t, row, players, PlayerForm::Club, placement);
        dropMarker(r.player);
        dropMarker(r.winner);
        out.push_back(r);
    }
    return out;
}

const QStringList& heads() {
    static const QStringList h{QStringLiteral("1/2 Finale"), QStringLiteral("   Finale   "),
                               QString()};
    return h;
}

void halfCaption(platform::Sheet& s, int row, const QString& text) {
    s.setText(row, 2, text);
    platform::CellStyle& st = s.style(row, 2);
    st.fontSize = 11;
    st.bold = true;
}

// The half from its base row b: the draw of eight with its head row at b + 3, the captions of
// the places, the placement matches.
void half(platform::Sheet& s, const store::Table& t, const engine::PartitionRef& h,
          const store::Table* players, int b, bool seedNumbers) {
    output::xlsxMainDraw(s, b + 3, records(t, h, 1, players), heads(), seedNumbers, true);
    struct Place {
        int row, col;
        const char* label;
        int d3, drawRow;
    };
    // A d3 of 0 marks a label without a match of its own. With b = 34, "Platz 7+8" stands in row
    // 54 and its match is drawn from row 55.
    const Place places[] = {{b + 5, 5, "Platz 1+2", 0, 0},
                            {b + 10, 7, "Platz 3+4", 7, b + 11},
                            {b + 15, 5, "Platz 5+6", 4, b + 15},
                            {b + 20, 7, "Platz 7+8", 8, b + 21}};
    for (const Place& p : places) {
        output::xlsxPlaceLabel(s, p.row, p.col, QString::fromLatin1(p.label), false);
        if (p.d3 == 0) {
            s.style(p.row, p.col).align = platform::Align::Right;
            continue;
        }
        const auto recs = records(t, h, p.d3, players);
        // The number of records picks the layout: four take the four-slot form, any other count
        // the two-slot form.
        if (recs.size() == 4)
            output::xlsxFourSlotDraw(s, recs, p.drawRow);
        else
            output::xlsxTwoSlotDraw(s, recs, p.drawRow);
    }
}

}  // namespace

bool ko8Sheet(platform::Sheet& s, const store::Table& t, const store::Table* players, int d0,
              const QString& caption, const QDate& today) {
    const auto main = engine::findPartition(t, engine::ko8System(), "H", d0).ref;
    const auto consolation = engine::findPartition(t, engine::ko8System(), "D", d0).ref;
    if (!main || !consolation) return false;
    output::xlsxDrawPage(s, caption, today);
    halfCaption(s, 2, QStringLiteral("HAUPTRUNDE"));
    half(s, t, *main, players, 1, true);
    // One row below base row 34, as the first caption in row 2 is below base row 1.
    halfCaption(s, 35, QStringLiteral("TROSTRUNDE"));
    // The consolation draw carries no seed numbers.
    half(s, t, *consolation, players, 34, false);
    s.fitColumns(platform::CellRange{2, 1, 210, 26});
    return true;
}

QString Excel_Hpt8_Tro8(const store::WorkFolder& work, const store::Table& t,
                        const store::Table* players, int d0, const QString& caption) {
    platform::Workbook book;
    // A missing draw ends the export here, before a path is chosen or a file saved.
    if (!ko8Sheet(book.sheet(), t, players, d0, caption, QDate::currentDate())) return {};
    const QString path = platform::freshExportPath(
        work.dir(), QStringLiteral("KO__") + caption.trimmed() + QStringLiteral(".xlsx"));
    // The path is returned only when this call succeeds; otherwise the result is empty, as for a
    // missing draw.
    return platform::saveAndOpen(book, path) ? path : QString();
}

}  // namespace knockout::eight
