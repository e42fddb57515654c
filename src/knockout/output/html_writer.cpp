/*
 * Builds the page of a system's draws from its profile and hands the bytes to writeHtmlFile.
 * drawsPageBytes walks the sections in order: sectionParts first finds the partitions a section
 * needs, then each row adds a draw, a spacer or a new title to one shared item list. Between rows
 * the main table is always open, and drawRow and the title case both rely on that.
 */
#include "knockout/output/html_writer.h"

#include <QFileInfo>
#include <map>

#include "knockout/output/draw_rows.h"
#include "knockout/output/html_file.h"
#include "knockout/output/ko_html.h"
#include "knockout/output/place_caption.h"

namespace knockout::output {

namespace {

// The section's partitions; nothing when one is missing.
std::optional<std::map<PartOf, engine::PartitionRef>> sectionParts(const OutputProfile& p,
                                                                   const HtmlSection& s,
                                                                   const store::Table& t,
                                                                   const Shown& shown) {
    // Rows that name the same part share one lookup. All parts are found before the section writes
    // anything, so a missing one cannot leave half a section on the page.
    std::map<PartOf, engine::PartitionRef> parts;
    for (const HtmlRow& row : s.rows) {
        if (row.kind != HtmlRow::Kind::Draw || parts.count(row.part)) continue;
        const auto ref =
            engine::findPartition(t, *p.layout, partKey(row.part, shown), shown.d0).ref;
        if (!ref) return std::nullopt;
        parts.emplace(row.part, *ref);
    }
    return parts;
}

void drawRow(HtmlItems& out, const HtmlRow& row, const store::Table& t,
             const engine::PartitionRef& part, const store::Table* players) {
    // The opening and closing markup around the draw comes from the profile row and goes out
    // unescaped. Only the row's end tag is written here, so row.open has to start the table row.
    const engine::DrawDef& d = drawOf(*part.layout, row.d3);
    const std::vector<HtmlRecord> records = htmlDrawRecords(t, part, d, players);
    out.add(row.open);
    // The number of records picks the table form. Anything that is neither 4 nor at least 8 goes
    // to the two-slot table, which writes nothing for fewer than two records.
    if (records.size() >= 8)
        htmlDrawTable(out, records, row.rounds, row.padded, row.firstHead);
    else if (records.size() == 4)
        htmlFourSlotTable(out, records);
    else
        htmlTwoSlotTable(out, records, row.pairsRight);
    out.add(row.close);
    out.add(html::labelCell(row.caption.isEmpty() ? drawCaption(t, part, d) : row.caption,
                            row.centred));
    out.add(QStringLiteral("</TR>"));
}

}  // namespace

// htmlDrawTable takes the number of names as its number of winner columns, so the count must fit
// the rounds: 8 slots give 3 names, 16 give 4, and every other size gets the 5 that 32 slots need.
QStringList htmlRoundNames(int size) {
    const QString finale = QStringLiteral("&nbsp;&nbsp;&nbsp;Finale&nbsp;&nbsp;&nbsp;");
    switch (size) {
        case 8:
            return {QStringLiteral("1/2 Finale"), finale, QString()};
        case 16:
            return {QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"), finale, QString()};
        default:
            return {QStringLiteral("2.Runde"), QStringLiteral("1/4 Finale"),
                    QStringLiteral("1/2 Finale"), finale, QString()};
    }
}

QByteArray drawsPageBytes(const OutputProfile& p, const store::Table& t,
                          const store::Table* players, const Shown& shown) {
    HtmlItems out;
    htmlPageHead(out, p.html.title(shown), p.html.headline(shown));
    if (p.html.headOnlyWhenEmpty && t.recordCount() == 0) return out.bytes();
    for (const HtmlSection& s : p.html.sections) {
        const auto parts = sectionParts(p, s, t, shown);
        if (!parts) continue;
        for (const HtmlRow& row : s.rows) {
            switch (row.kind) {
                case HtmlRow::Kind::Draw:
                    drawRow(out, row, t, parts->at(row.part), players);
                    break;
                case HtmlRow::Kind::Spacer:
                    htmlSpacerRow(out);
                    break;
                case HtmlRow::Kind::Title:
                    // A title stands outside the main table. The table is closed before it and a
                    // new one opened after it, so that htmlPageEnd still has exactly one to close.
                    htmlFrameClose(out);
                    htmlTitleBlock(out, p.html.headline(shown), row.subtitle);
                    htmlFrameOpen(out);
                    break;
            }
        }
    }
    htmlPageEnd(out);
    return out.bytes();
}

platform::Outcome writeDrawsPage(const OutputProfile& p, const QString& chosenPath,
                                 const store::Table& t, const store::Table* players,
                                 const Shown& shown, QWidget* echoOwner) {
    // The path is cleaned first so that the message names the file as it is really saved.
    const QString target = cleanHtmlSavePath(chosenPath);
    // "'<file>'      als HTML-Datei fürs Internet gespeichert!"
    const QString done = p.html.doneNamesFile
                             ? u'\'' + QFileInfo(target).fileName() + QStringLiteral("'    ")
                             : p.html.title(shown);
    platform::Outcome written =
        writeHtmlFile(target, drawsPageBytes(p, t, players, shown), done, echoOwner);
    // A table without rows gives the head only, and nothing to tell but a failure.
    if (written.done && p.html.headOnlyWhenEmpty && t.recordCount() == 0) written.messages.clear();
    return written;
}

}  // namespace knockout::output
