/*
 * Gathers what the printed draws show into one map of named values and renders two documents from
 * it. ko24PrintData fills three arrays, at48 for the main draw, bt48 for the consolation and pt48
 * for the placement draws and matches, then adds the arrays and the place captions to the map.
 * ko24Documents passes that map to both layouts, so the names in it must be those the layouts use.
 */
#include "knockout/top24b/top24b_print.h"

#include "knockout/engine/partition.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/place_caption.h"
#include "platform/report_engine.h"

namespace knockout::top24b {

namespace {

using output::PlayerForm;
using output::PrintArray;

// A "Gew" text that starts with this is not taken for a player's name in consolationEntries.
const QString kMarker = QStringLiteral("<Tisch:");

// The table rows of the sex's draws with these `D_3`, in that order.
std::vector<int> drawRows(const engine::PartitionRef& part, std::initializer_list<int> d3s) {
    // The rows come grouped by draw: for {4, 5} all rows of draw 4 stand before those of draw 5,
    // and the print array is filled in that order.
    std::vector<int> rows;
    for (int d3 : d3s)
        for (int row : output::drawTableRows(part, output::drawOf(*part.layout, d3)))
            rows.push_back(row);
    return rows;
}

void initArrays(Top24bPrint& p, const QString& sex) {
    p.at48 = output::printArray(QStringLiteral("at48"), 16, true);
    p.bt48 = output::printArray(QStringLiteral("bt48"), 16, true);
    p.pt48 = output::printArray(QStringLiteral("pt48"), 16, false);
    // Column 4 of pt48 carries fixed texts instead of slots. Its rows 1 to 8 take the captions for
    // places 1, 3, 5 and so on up to 15; rows 9 to 12 hold the page headings, the sex and a blank.
    for (int k = 1; k <= 8; ++k) p.pt48.row(k)[4] = output::placeCaption(2 * k - 1);
    p.pt48.row(9)[4] = QStringLiteral("Plätze 1 bis 16   Teil 1");
    p.pt48.row(10)[4] = QStringLiteral("Plätze 1 bis 16   Teil 2");
    p.pt48.row(11)[4] = sex == u"D" ? QStringLiteral("weiblich") : QStringLiteral("männlich");
    p.pt48.row(12)[4] = QString();
}

// The consolation's entries stand in the winner slots of its odd rows: they are printed with
// club and district, as a player slot is.
void consolationEntries(PrintArray& bt48, const store::Table& t, const std::vector<int>& rows,
                        const store::Table* players) {
    // The index counts from 0 and the print rows from 1, so indexes 0, 2, up to 14 write the rows
    // 1, 3, up to 15. The bound of 16 is the size of bt48.
    for (std::size_t i = 0; i < rows.size() && i < 16; i += 2) {
        const QString gew = t.text(rows[i], "Gew");
        // Empty slots and marker texts keep what fillPrintRows has put there.
        if (gew.trimmed().isEmpty() || gew.startsWith(kMarker)) continue;
        bt48.row(int(i) + 1)[2] =
            output::suchEinz(players, int(t.intOr0(rows[i], "G_Nr1")), PlayerForm::Club, gew);
    }
}

}  // namespace

std::optional<Top24bPrint> ko24PrintData(const store::Table& t, const store::Table* players,
                                         const QString& sex) {
    // An empty table and a missing partition both give no value, so a caller must test the result
    // before rendering.
    if (t.recordCount() == 0) return std::nullopt;
    const engine::SystemLayout& L = engine::top24bSystem();
    const auto part = engine::findPartition(t, L, sex.toStdString()).ref;
    if (!part) return std::nullopt;

    Top24bPrint p;
    initArrays(p, sex);
    const auto club = [](int) { return PlayerForm::Club; };
    output::fillPrintRows(p.at48, t, drawRows(*part, {1}), players, club);
    const std::vector<int> consolation = drawRows(*part, {2});
    output::fillPrintRows(p.bt48, t, consolation, players, club);
    // Must follow fillPrintRows, since it replaces the winner texts of the odd rows written there.
    consolationEntries(p.bt48, t, consolation, players);
    output::fillPrintRows(p.pt48, t, drawRows(*part, {4, 5}), players, club);
    // The matches for places 3/4, 7/8, 11/12 and 15/16, in this order.
    const int pairs[] = {41, 45, 43, 47};
    // Each match takes two rows of pt48, starting at 9, 11, 13 and 15, below the rows of draws 4
    // and 5. As 45 comes before 43, places 7/8 start at row 11 and places 11/12 at row 13.
    for (int k = 0; k < 4; ++k)
        output::fillPairRows(p.pt48, 9 + 2 * k, t, part->tableRow(pairs[k]), players);

    p.values = {{QStringLiteral("UESCHR0"), QStringLiteral("TOP 24")},
                {QStringLiteral("MD1"), sex}};
    for (const engine::DrawDef& d : L.draws)
        p.values.insert(output::layouts::drawCaptionName(d.d3), output::drawCaption(t, *part, d));
    // The arrays go into the map last, when their rows, captions and replaced consolation entries
    // are complete.
    for (const PrintArray* a : {&p.at48, &p.bt48, &p.pt48}) output::addPrintValues(p.values, *a);
    return p;
}

std::vector<platform::report::Document> ko24Documents(const Top24bPrint& print) {
    // The order of the list is the order of the pages: places 1 to 8 first, then 9 to 16.
    return {platform::report::render(output::layouts::top24_16_4_P1_8(), print.values),
            platform::report::render(output::layouts::top24_16_4_P9_16(), print.values)};
}

}  // namespace knockout::top24b
