/*
 * Plays a profile's print steps over one set of arrays and turns the result into report documents.
 * printPictures finds the partitions, creates the arrays and runs the steps in order; filling
 * steps write into the shared arrays, and a picture step copies them as they stand at that moment.
 * The order of the steps therefore decides what each page shows, and a later step may reuse rows
 * an earlier page has already taken. printDocuments then renders the finished pictures.
 */
#include "knockout/output/print_writer.h"

#include <map>

#include "knockout/output/draw_rows.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/output/place_caption.h"
#include "platform/report_engine.h"

namespace knockout::output {

namespace {

const QString kMarker = QStringLiteral("<Tisch:");

using Parts = std::map<PartOf, engine::PartitionRef>;

// The partitions the print names; nothing when one is missing.
std::optional<Parts> findParts(const OutputProfile& p, const store::Table& t, const Shown& shown) {
    Parts parts;
    for (PartOf part : p.print.parts) {
        const auto ref = engine::findPartition(t, *p.layout, partKey(part, shown), shown.d0).ref;
        // One missing partition gives up the whole print, so that the steps can rely on finding
        // each part the profile lists.
        if (!ref) return std::nullopt;
        parts.emplace(part, *ref);
    }
    return parts;
}

// The table rows of the draws one after the other, in the order given: draws {4, 5} put all rows
// of 4 before those of 5.
std::vector<int> rowsOf(const engine::PartitionRef& part, const std::vector<int>& draws) {
    std::vector<int> rows;
    for (int d3 : draws)
        for (int row : drawTableRows(part, drawOf(*part.layout, d3))) rows.push_back(row);
    return rows;
}

// The draw's entries stand in the winner slots of its odd rows: printed with club and district,
// as a player slot is.
void fillEntries(PrintArray& a, const PrintStep& s, const store::Table& t,
                 const std::vector<int>& rows, const store::Table* players) {
    // Index i counts from 0 and array rows from 1, so with s.row 1 the indexes 0, 2, 4 fill the
    // array rows 1, 3, 5.
    for (std::size_t i = 0; i < rows.size(); i += 2) {
        const int r = s.row + int(i);
        if (r > a.size()) break;
        const QString gew = t.text(rows[i], "Gew");
        const QString entry = gew.trimmed();
        // An empty slot or a table call marker names no entry; the cell keeps what an earlier step
        // wrote.
        if (entry.isEmpty() || entry.startsWith(kMarker)) continue;
        a.row(r)[2] = suchEinz(players, int(t.intOr0(rows[i], "G_Nr1")), PlayerForm::Club,
                               s.trimmedFallback ? entry : gew);
    }
}

void runStep(const PrintStep& s, std::vector<PrintArray>& arrays, const store::Table& t,
             const engine::PartitionRef& part, const store::Table* players) {
    // at() throws on an index outside the profile's arrays, so a step's array number must match
    // their order.
    PrintArray& a = arrays.at(std::size_t(s.array));
    switch (s.kind) {
        case PrintStep::Kind::Rows:
            fillPrintRows(
                a, t, rowsOf(part, s.draws), players, [form = s.form](int) { return form; }, s.row);
            break;
        case PrintStep::Kind::Pair:
            // A pair step uses only the first of its draws, and of that only the first row; its
            // list of draws must not be empty.
            fillPairRows(a, s.row, t, part.tableRow(drawOf(*part.layout, s.draws.front()).firstRow),
                         players);
            break;
        case PrintStep::Kind::Entries:
            fillEntries(a, s, t, rowsOf(part, s.draws), players);
            break;
        // Nothing to fill: printPictures handles this kind itself and does not pass it on.
        case PrintStep::Kind::Picture:
            break;
    }
}

QVariantMap commonValues(const OutputProfile& p, const store::Table& t, const Parts& parts,
                         const Shown& shown) {
    QVariantMap values = p.print.values(shown);
    // Fixed captions replace the read ones as a whole. Once a profile gives one, a draw it leaves
    // out gets no caption value here.
    if (!p.print.drawCaptions.empty()) {
        for (const auto& [d3, caption] : p.print.drawCaptions)
            values.insert(layouts::drawCaptionName(d3), caption);
        return values;
    }
    // The map is ordered by PartOf, so this is the lowest part the profile prints, and the draws'
    // captions come from it alone. The map must not be empty, which printPictures checks
    // beforehand.
    const engine::PartitionRef& part = parts.begin()->second;
    for (const engine::DrawDef& d : p.layout->draws)
        values.insert(layouts::drawCaptionName(d.d3), drawCaption(t, part, d));
    return values;
}

}  // namespace

const PrintArray& PrintPicture::array(const QString& name) const {
    // Static, so that the returned reference stays valid when no array has the name.
    static const PrintArray none;
    for (const PrintArray& a : arrays)
        if (a.name == name) return a;
    return none;
}

std::vector<PrintPicture> printPictures(const OutputProfile& p, const store::Table& t,
                                        const store::Table* players, const Shown& shown) {
    const auto parts = findParts(p, t, shown);
    if (!parts || parts->empty()) return {};
    std::vector<PrintArray> arrays;
    for (const PrintArrayDef& d : p.print.arrays)
        arrays.push_back(printArray(d.name, d.rows, d.numbered));
    // The row captions go to column 4 of the last array, so a profile with captions must list the
    // array meant for them last. They are written before the first step, in time for the first
    // picture.
    if (p.print.captions)
        for (const auto& [row, caption] : p.print.captions(shown))
            arrays.back().row(row)[4] = caption;
    const QVariantMap common = commonValues(p, t, *parts, shown);

    std::vector<PrintPicture> out;
    for (const PrintStep& s : p.print.steps) {
        if (s.kind != PrintStep::Kind::Picture) {
            // at() throws when a step names a part that is missing from the profile's list of
            // parts.
            runStep(s, arrays, t, parts->at(s.part), players);
            continue;
        }
        // The arrays are copied, so steps that run after this one change only the pages still to
        // come.
        PrintPicture picture{s.layout, arrays, common};
        for (const PrintArray& a : arrays) addPrintValues(picture.values, a);
        out.push_back(std::move(picture));
    }
    return out;
}

std::vector<platform::report::Document> printDocuments(const OutputProfile& p,
                                                       const std::vector<PrintPicture>& pictures) {
    std::vector<platform::report::Document> docs;
    for (const PrintPicture& picture : pictures) {
        // A picture without a known layout is skipped, so the documents may be fewer than the
        // pictures and their indexes need not agree.
        const auto layout = p.print.layout(picture.layout);
        if (layout) docs.push_back(platform::report::render(*layout, picture.values));
    }
    return docs;
}

}  // namespace knockout::output
