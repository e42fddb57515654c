/*
 * Writes the draws of a system onto a sheet by working through the list of items its profile
 * holds. fillDrawSheet first finds every partition the profile names and gives up before touching
 * the sheet when one is missing. Then it sets the page, writes the items, fits the columns and
 * writes a second list of items after the fit. Each item goes by its kind to a main draw, to a
 * caption with or without a placement draw, or to plain text.
 */
#include "knockout/output/xlsx_writer.h"

#include <map>

#include "knockout/output/draw_rows.h"
#include "knockout/output/ko_xlsx.h"
#include "knockout/output/place_caption.h"

namespace knockout::output {

namespace {

const QString kMarker = QStringLiteral("<Tisch:");

using Parts = std::map<PartOf, engine::PartitionRef>;

std::vector<XlsxRecord> records(const OutputProfile& p, const store::Table& t,
                                const engine::PartitionRef& part, const engine::DrawDef& d,
                                const store::Table* players, bool placement) {
    std::vector<XlsxRecord> out;
    for (int row : drawTableRows(part, d)) {
        XlsxRecord r = xlsxRecord(t, row, players, PlayerForm::Club, placement);
        // Where the profile asks for it, a field that holds a call marker in place of a name is
        // written as an empty cell; the rest of the record stays.
        if (p.xlsx.dropCallMarker) {
            if (r.player.startsWith(kMarker)) r.player.clear();
            if (r.winner.startsWith(kMarker)) r.winner.clear();
        }
        out.push_back(r);
    }
    return out;
}

void place(platform::Sheet& s, const OutputProfile& p, const XlsxItem& item, const store::Table& t,
           const Parts& parts, const store::Table* players) {
    // An item may name a part the profile does not list. It then has no partition and is written
    // as its own text, without a draw.
    const engine::PartitionRef* part = parts.count(item.part) ? &parts.at(item.part) : nullptr;
    const engine::DrawDef* d = part ? &drawOf(*p.layout, item.d3) : nullptr;
    // A text set in the item wins; the caption is worked out from the table only when that text is
    // empty.
    const QString caption = item.text.isEmpty() && part ? drawCaption(t, *part, *d) : item.text;
    xlsxPlaceLabel(s, item.row, item.col, caption, item.align == platform::Align::Center);
    // The label call is told only whether to centre, so right alignment has to be set after it.
    if (item.align == platform::Align::Right) s.style(item.row, item.col).align = item.align;
    if (item.drawRow == 0 || !part) return;
    const auto recs = records(p, t, *part, *d, players, true);
    if (d->size == 4)
        xlsxFourSlotDraw(s, recs, item.drawRow);
    else
        xlsxTwoSlotDraw(s, recs, item.drawRow);
}

void write(platform::Sheet& s, const OutputProfile& p, const XlsxItem& item, const store::Table& t,
           const Parts& parts, const store::Table* players) {
    switch (item.kind) {
        case XlsxItem::Kind::Draw: {
            const engine::DrawDef& d = drawOf(*p.layout, item.d3);
            // Unlike place(), this takes the partition as given: at() throws when a draw item
            // names a part missing from the profile's list.
            xlsxMainDraw(s, item.row, records(p, t, parts.at(item.part), d, players, false),
                         xlsxRoundHeads(d.size), item.slotColumn, item.playerLines);
            break;
        }
        case XlsxItem::Kind::Place:
            place(s, p, item, t, parts, players);
            break;
        case XlsxItem::Kind::Text: {
            s.setText(item.row, item.col, item.text);
            if (item.size > 0) s.style(item.row, item.col).fontSize = item.size;
            if (item.bold) s.style(item.row, item.col).bold = true;
            break;
        }
    }
}

}  // namespace

QStringList xlsxRoundHeads(int size) {
    // One caption per round, naming the match the winners in that column go on to. In a draw of 8
    // the first-round winners stand under the semi-final, the next under the final, and the
    // champion under an empty caption.
    switch (size) {
        case 8:
            return {QStringLiteral("1/2 Finale"), QStringLiteral("   Finale   "), QString()};
        case 16:
            return {QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"),
                    QStringLiteral("  Finale   "), QString()};
        // Every size other than 8 and 16 gets the five captions of a draw of 32.
        default:
            return {QStringLiteral("  2.Runde  "), QStringLiteral("1/4 Finale"),
                    QStringLiteral("1/2 Finale"), QStringLiteral("  Finale   "), QString()};
    }
}

bool fillDrawSheet(platform::Sheet& s, const OutputProfile& p, const store::Table& t,
                   const store::Table* players, const Shown& shown, const QDate& today) {
    Parts parts;
    for (PartOf part : p.xlsx.parts) {
        const auto ref = engine::findPartition(t, *p.layout, partKey(part, shown), shown.d0).ref;
        if (!ref) return false;
        parts.emplace(part, *ref);
    }
    if (parts.empty()) return false;
    xlsxDrawPage(s, p.xlsx.title(shown), today, p.xlsx.lastRow);
    for (const XlsxItem& item : p.xlsx.items) write(s, p, item, t, parts, players);
    // The fit starts at row 2, so a long text in row 1 does not widen a column. The items of
    // afterFit are written later for the same effect: their texts have no part in the widths.
    s.fitColumns(platform::CellRange{2, 1, p.xlsx.lastRow, 26});
    for (const XlsxItem& item : p.xlsx.afterFit) write(s, p, item, t, parts, players);
    return true;
}

}  // namespace knockout::output
