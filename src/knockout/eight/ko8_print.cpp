/*
 * Collects what the printed page of one discipline needs and renders it. ko8PrintData fills the
 * arrays from the bracket half by half, then flattens them with the title and captions into one
 * map of named values. ko8Document passes only that map to the layout, so a change to the arrays
 * after the flattening would not reach the paper.
 */
#include "knockout/eight/ko8_print.h"

#include "knockout/eight/ko8_parts.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/partition.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "platform/report_engine.h"

namespace knockout::eight {

namespace {

using output::PlayerForm;

}  // namespace

std::optional<Ko8PrintData> ko8PrintData(const store::Table& t, const store::Table* players, int d0,
                                         const QString& caption) {
    if (d0 == 0 || t.recordCount() == 0) return std::nullopt;
    const engine::SystemLayout& L = engine::ko8System();
    Ko8PrintData p{output::printArray(QStringLiteral("at48"), 16, true),
                   output::printArray(QStringLiteral("bt48"), 16, true),
                   output::printArray(QStringLiteral("pt48"), 16, false),
                   caption.trimmed(),
                   {}};
    // The place labels in pt48 rows 1-4.
    for (int k = 0; k < 4; ++k)
        p.pt48.row(k + 1)[4] = QString::fromUtf8(kKo8Parts[std::size_t(k)].caption);

    // Every slot with club and district, the placement matches' entry slots too.
    const auto club = [](int) { return PlayerForm::Club; };
    // First array row of the current half: 1 for the main draw, 9 after the step of eight at the
    // end of the loop.
    int firstRow = 1;
    for (const char* key : {"H", "D"}) {
        const auto half = engine::findPartition(t, L, key, d0).ref;
        // A missing half drops everything, including a main half already filled in.
        if (!half) return std::nullopt;
        output::fillPrintRows(p.at48, t, output::drawTableRows(*half, output::drawOf(L, 1)),
                              players, club, firstRow);
        // The three placement draws are joined into one list so that they take consecutive rows.
        // In the main half, places 5-8 come first in rows 1-4, then 3+4 in rows 5-6 and 7+8 in
        // rows 7-8.
        std::vector<int> placement;
        for (int d3 : {4, 7, 8})
            for (int row : output::drawTableRows(*half, output::drawOf(L, d3)))
                placement.push_back(row);
        output::fillPrintRows(p.pt48, t, placement, players, club, firstRow);
        firstRow += 8;
    }

    p.values.insert(QStringLiteral("ueschr0"), p.ueschr0);
    for (const output::PrintArray* a : {&p.at48, &p.bt48, &p.pt48})
        output::addPrintValues(p.values, *a);
    for (const Ko8Part& part : kKo8Parts)
        p.values.insert(output::layouts::drawCaptionName(part.d3), QString::fromUtf8(part.caption));
    return p;
}

platform::report::Document ko8Document(const Ko8PrintData& data) {
    return platform::report::render(hpt8_Tro8_P1_8(), data.values);
}

}  // namespace knockout::eight
