/*
 * Builds the HTML page of one sex's draws as bytes and writes it to disk. The byte builder finds
 * the partition of the sex in the bracket table, then appends the head, the draws and the end to
 * one item list, so the order of the calls is the order on the page. Each draw is turned into
 * records first and handed to the table writer for its size. The writing function cleans the path,
 * passes the bytes on and returns the writer's outcome, whose messages it drops for an empty
 * table.
 */
#include "knockout/top24a/top24a_html.h"

#include "knockout/engine/partition.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/html_file.h"
#include "knockout/output/ko_html.h"
#include "knockout/output/place_caption.h"

namespace knockout::top24a {

namespace {

using output::HtmlItems;
using output::HtmlRecord;

const engine::DrawDef& drawOf(int d3) {
    return output::drawOf(engine::top24aSystem(), d3);
}

// Goes through the draw's rows in the order drawTableRows gives them, one record per row; the
// table writers receive the records in that order.
std::vector<HtmlRecord> records(const store::Table& t, const engine::PartitionRef& part, int d3,
                                const store::Table* players) {
    std::vector<HtmlRecord> out;
    for (int row : output::drawTableRows(part, drawOf(d3)))
        out.push_back(output::htmlRecord(t, row, players));
    return out;
}

// Only size 8 is told apart; any other size gets the four headings that begin with the quarter
// final. Both lists end with an empty heading.
QStringList roundNames(int size) {
    const QString finale = QStringLiteral("&nbsp;&nbsp;&nbsp;Finale&nbsp;&nbsp;&nbsp;");
    if (size == 8) return {QStringLiteral("1/2 Finale"), finale, QString()};
    return {QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"), finale, QString()};
}

// The draws R, S and F, each with the two-player draw of its semifinal losers; then the three
// four-player draws, each with the two-player draw beside it. Every caption is read from the
// row that decides the places.
void draws(HtmlItems& out, const store::Table& t, const engine::PartitionRef& part,
           const store::Table* players) {
    const auto label = [&](int d3) { return output::drawCaption(t, part, drawOf(d3)); };
    // Draw k stands above draw 6 + k: k = 2 writes draw 8 under draw 2. Each pass must close both
    // of its table rows, because the next pass starts with a new one.
    for (int k = 1; k <= 3; ++k) {
        out.add(QStringLiteral("<TR><TD>"));
        output::htmlDrawTable(out, records(t, part, k, players), roundNames(drawOf(k).size));
        out.add(QStringLiteral("</TD>"));
        out.add(output::html::labelCell(label(k)));
        out.add(QStringLiteral("</TR>"));
        out.add(QStringLiteral("<TR><TD>"));
        output::htmlTwoSlotTable(out, records(t, part, 6 + k, players));
        out.add(QStringLiteral("<BR></TD>"));
        out.add(output::html::labelCell(label(6 + k), k > 1));
        out.add(QStringLiteral("</TR>"));
    }
    // The same pairing for the placement draws: j = 1 gives draws 4 and 10, j = 3 gives draws 6
    // and 12.
    for (int j = 1; j <= 3; ++j) {
        out.add(QStringLiteral("<TR><TD><BR>"));
        output::htmlFourSlotTable(out, records(t, part, 3 + j, players));
        out.add(QStringLiteral("<BR></TD>"));
        out.add(output::html::labelCell(label(3 + j)));
        out.add(QStringLiteral("</TR>"));
        out.add(QStringLiteral("<TR><TD>"));
        output::htmlTwoSlotTable(out, records(t, part, 9 + j, players));
        out.add(QStringLiteral("</TD>"));
        out.add(output::html::labelCell(label(9 + j)));
        out.add(QStringLiteral("</TR>"));
    }
    output::htmlSpacerRow(out);
}

}  // namespace

// sex selects the rows and title only goes into the head, so the caller has to pass two values
// that belong together.
QByteArray top24aHtmlBytes(const store::Table& t, const store::Table* players, const QString& title,
                           const QString& sex) {
    HtmlItems out;
    output::htmlPageHead(out, title, QStringLiteral("TOP 24"));
    // Leaves before htmlPageEnd, which is why an empty table yields the head alone. A table that
    // has rows but no partition for the sex still gets the page end, just without draws.
    if (t.recordCount() == 0) return out.bytes();
    const auto part = engine::findPartition(t, engine::top24aSystem(), sex.toStdString()).ref;
    if (part) draws(out, t, *part, players);
    output::htmlPageEnd(out);
    return out.bytes();
}

QString top24aSexWord(int ko80Teil) {
    // The offset is 0 or 64: the women's page must not take the men's name.
    return ko80Teil < 64 ? QStringLiteral("männlich") : QStringLiteral("weiblich");
}

QString top24aHtmlDefaultName(int ko80Teil) {
    return QStringLiteral("Top24__") + top24aSexWord(ko80Teil);
}

platform::Outcome top24a_html(const QString& path, const store::Table& t,
                              const store::Table* players, const QString& title, const QString& sex,
                              QWidget* echoOwner) {
    const QString target = output::cleanHtmlSavePath(path);
    // The file is written for an empty table too.
    platform::Outcome written =
        output::writeHtmlFile(target, top24aHtmlBytes(t, players, title, sex), title, echoOwner);
    // A table without rows gives the head only, and nothing to tell but a failure.
    if (written.done && t.recordCount() == 0) written.messages.clear();
    return written;
}

}  // namespace knockout::top24a
