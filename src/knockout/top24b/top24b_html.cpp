/*
 * Builds the page of one sex as a sequence of HTML fragments and hands the finished bytes to the
 * page writer. top24bHtmlBytes adds the head, looks up the sex's partition and calls part twice,
 * for the main draw and then the consolation draw, each with its placement matches. Fragments are
 * appended one after another, so the order of the calls is the order on the page.
 */
#include "knockout/top24b/top24b_html.h"

#include "knockout/engine/partition.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/html_file.h"
#include "knockout/output/ko_html.h"
#include "knockout/output/place_caption.h"

namespace knockout::top24b {

namespace {

using output::HtmlItems;
using output::HtmlRecord;

const engine::DrawDef& drawOf(int d3) {
    return output::drawOf(engine::top24bSystem(), d3);
}

std::vector<HtmlRecord> records(const store::Table& t, const engine::PartitionRef& part, int d3,
                                const store::Table* players) {
    return output::htmlDrawRecords(t, part, drawOf(d3), players);
}

// One 16-slot draw and the placement matches and draw fed by it: d3 of the draw, of its
// semifinal losers' match, of its four-player draw and of that draw's losers' match.
struct PartDef {
    int draw, semiLosers, four, fourLosers;
    bool firstRound;  // the draw's players are seeded here
};

// Adds four table rows, each with the slots in the left cell and the place caption beside them.
// The tags are spread over several calls: what opens with TR and TD must be closed by the TD
// before the label and the TR after it, or the following rows slip into the wrong cell.
void part(HtmlItems& out, const store::Table& t, const engine::PartitionRef& ref,
          const store::Table* players, const PartDef& p) {
    // With the draws 1, 7, 4 and 9 just the caption of 9 is centred; with 2, 8, 5 and 10 those of
    // 8 and 10 are.
    const auto label = [&](int d3) {
        // The matches of places 7/8, 11/12 and 15/16 stand centred.
        return output::html::labelCell(output::drawCaption(t, ref, drawOf(d3)), d3 >= 8);
    };
    const QString finale = QStringLiteral("&nbsp;&nbsp;&nbsp;Finale&nbsp;&nbsp;&nbsp;");
    out.add(QStringLiteral("<TR><TD>"));
    output::htmlDrawTable(
        out, records(t, ref, p.draw, players),
        {QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"), finale, QString()}, true,
        p.firstRound ? QStringLiteral("1.Runde") : QStringLiteral("&nbsp;"));
    out.add(QStringLiteral("</TD>"));
    out.add(label(p.draw));
    out.add(QStringLiteral("</TR>"));
    out.add(QStringLiteral("<TR><TD>"));
    output::htmlTwoSlotTable(out, records(t, ref, p.semiLosers, players));
    out.add(QStringLiteral("<BR></TD>"));
    out.add(label(p.semiLosers));
    out.add(QStringLiteral("</TR>"));
    out.add(QStringLiteral("<TR><TD><BR>"));
    output::htmlFourSlotTable(out, records(t, ref, p.four, players));
    out.add(QStringLiteral("<BR></TD>"));
    out.add(label(p.four));
    out.add(QStringLiteral("</TR>"));
    out.add(QStringLiteral("<TR><TD>"));
    output::htmlTwoSlotTable(out, records(t, ref, p.fourLosers, players));
    out.add(QStringLiteral("</TD>"));
    out.add(label(p.fourLosers));
    out.add(QStringLiteral("</TR>"));
}

}  // namespace

QByteArray top24bHtmlBytes(const store::Table& t, const store::Table* players, const QString& title,
                           const QString& sex) {
    HtmlItems out;
    // Non-breaking blanks, as the page has always shown them.
    output::htmlPageHead(out, title, QStringLiteral("TOP 24\u00a0\u00a0\u00a0(Platz  1-16)"));
    // This return skips htmlPageEnd, so an empty table yields the head alone. A table that has
    // rows but no partition for the sex still gets the page end.
    if (t.recordCount() == 0) return out.bytes();
    const auto ref = engine::findPartition(t, engine::top24bSystem(), sex.toStdString()).ref;
    if (ref) {
        part(out, t, *ref, players, {1, 7, 4, 9, true});
        output::htmlSpacerRow(out);
        part(out, t, *ref, players, {2, 8, 5, 10, false});
        output::htmlSpacerRow(out);
    }
    output::htmlPageEnd(out);
    return out.bytes();
}

// The limit of 48 is the same as in top24bSex: 0 gives "männlich" and 48 gives "weiblich". The two
// must change together, or the title and file name would name one sex while the page shows the
// other.
QString top24bSexWord(int ko48Teil) {
    return ko48Teil < 48 ? QStringLiteral("männlich") : QStringLiteral("weiblich");
}

// The name has no extension; for 0 it is "Top24__männlich".
QString top24bHtmlDefaultName(int ko48Teil) {
    return QStringLiteral("Top24__") + top24bSexWord(ko48Teil);
}

// The bytes are complete before the writer is called. The flag passed with them uses the same row
// count test as top24bHtmlBytes, so it agrees with what the page contains.
platform::Outcome Top24_KO_html(const QString& path, const store::Table& t,
                                const store::Table* players, const QString& title,
                                const QString& sex, QWidget* echoOwner) {
    // A table without rows gives the head only.
    return output::writeDrawsPage(path, top24bHtmlBytes(t, players, title, sex), title,
                                  t.recordCount() == 0, echoOwner);
}

}  // namespace knockout::top24b
