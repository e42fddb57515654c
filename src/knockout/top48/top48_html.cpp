/*
 * Builds the HTML page of one sex in memory and writes it to the chosen path. top48_html cleans
 * the path, has top48HtmlBytes build the page and hands the bytes to the writer. top48HtmlBytes
 * looks up the upper and then the lower half in the bracket table and lets half() append their
 * table rows to one shared HtmlItems list, so the order of the add calls is the order on the page.
 */
#include "knockout/top48/top48_html.h"

#include "knockout/engine/partition.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/html_file.h"
#include "knockout/output/ko_html.h"
#include "knockout/output/place_caption.h"

namespace knockout::top48 {

namespace {

using output::HtmlItems;
using output::HtmlRecord;

std::vector<HtmlRecord> records(const store::Table& t, const engine::PartitionRef& part,
                                const engine::DrawDef& d, const store::Table* players) {
    std::vector<HtmlRecord> out;
    // The records keep the order drawTableRows gives, on which the table writers of the callers
    // work.
    for (int row : output::drawTableRows(part, d))
        out.push_back(output::htmlRecord(t, row, players));
    return out;
}

// Headings from the second round on, closed by a blank entry after the final: 8 slots play three
// rounds and give "1/2 Finale", the final and the blank. A size other than 8 or 16 gets the list
// for 32 slots.
QStringList roundNames(int size) {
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

const engine::DrawDef& drawOf(int d3) {
    return output::drawOf(engine::top48System(), d3);
}

// Draws 1 to 3 are each followed by the draw numbered 6 higher: 1 by 7, 2 by 8, 3 by 9. A table
// row is opened in one add and closed in a later one, so the calls between them must stay
// together.
void half(HtmlItems& out, const store::Table& t, const engine::PartitionRef& part,
          const store::Table* players, int headingBase) {
    const auto label = [&](int d3) { return output::drawCaption(t, part, drawOf(d3)); };
    for (int d3 = 1; d3 <= 3; ++d3) {
        const engine::DrawDef& d = drawOf(d3);
        out.add(QStringLiteral("<TR><TD><FONT SIZE=\"2\">Die Gruppen %1.</FONT>")
                    .arg(headingBase + d3));
        output::htmlDrawTable(out, records(t, part, d, players), roundNames(d.size));
        out.add(QStringLiteral("</TD>"));
        out.add(output::html::labelCell(label(d3)));
        out.add(QStringLiteral("</TR>"));
        // The 2-slot draw of the draw's semifinal losers.
        out.add(QStringLiteral("<TR><TD>"));
        output::htmlTwoSlotTable(out, records(t, part, drawOf(d3 + 6), players));
        out.add(QStringLiteral("<BR></TD>"));
        out.add(output::html::labelCell(label(d3 + 6), d3 > 1));
        out.add(QStringLiteral("</TR>"));
    }
    // Here draws 4 to 6 are followed by 10 to 12: j = 2 gives the four-slot draw 5 and then the
    // two-slot draw 11.
    for (int j = 1; j <= 3; ++j) {
        out.add(QStringLiteral("<TR><TD><BR>"));
        output::htmlFourSlotTable(out, records(t, part, drawOf(3 + j), players));
        out.add(QStringLiteral("<BR></TD>"));
        out.add(output::html::labelCell(label(3 + j)));
        out.add(QStringLiteral("</TR>"));
        out.add(QStringLiteral("<TR><TD>"));
        output::htmlTwoSlotTable(out, records(t, part, drawOf(9 + j), players));
        out.add(QStringLiteral("</TD>"));
        out.add(output::html::labelCell(label(9 + j)));
        out.add(QStringLiteral("</TR>"));
    }
    output::htmlSpacerRow(out);
}

}  // namespace

QByteArray top48HtmlBytes(const store::Table& t, const store::Table* players, const QString& title,
                          const QString& mhd) {
    HtmlItems out;
    output::htmlPageHead(out, title, QStringLiteral("TOP 48"));
    // Returning before htmlPageEnd leaves just what htmlPageHead added.
    if (t.recordCount() == 0) return out.bytes();
    int headingBase = 0;
    for (const char* h : {"ob", "un"}) {
        const auto part = engine::findPartition(t, engine::top48System(),
                                                (mhd + u'/' + QLatin1String(h)).toStdString())
                              .ref;
        if (part) half(out, t, *part, players, headingBase);
        // Counted on even when the half was not found, so that the lower half keeps the headings 4
        // to 6.
        headingBase += 3;
    }
    output::htmlPageEnd(out);
    return out.bytes();
}

QString top48SexWord(int ko80Teil) {
    // 0 and 80 give the men's word, 160 and 240 the women's.
    return ko80Teil < 160 ? QStringLiteral("männlich") : QStringLiteral("weiblich");
}

QString top48HtmlDefaultName(int ko80Teil) {
    return QStringLiteral("Top48__") + top48SexWord(ko80Teil);
}

platform::Outcome top48_html(const QString& path, const store::Table& t,
                             const store::Table* players, const QString& title, const QString& mhd,
                             QWidget* echoOwner) {
    const QString target = output::cleanHtmlSavePath(path);
    platform::Outcome written =
        output::writeHtmlFile(target, top48HtmlBytes(t, players, title, mhd), title, echoOwner);
    // A table without rows gives the head only, and nothing to tell but a failure.
    if (written.done && t.recordCount() == 0) written.messages.clear();
    return written;
}

}  // namespace knockout::top48
