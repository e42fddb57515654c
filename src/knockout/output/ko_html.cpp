/*
 * Turns bracket rows into records and records into HTML table markup, collected as items in
 * HtmlItems and encoded once at the end. htmlDrawRecords gives the records in slot order, and the
 * table functions find results by that position. Lines between rounds are coloured cells spanning
 * several rows, so the rows below a connector must leave that cell out; the cell order in each
 * table depends on this. Table texts pass through htmlText, while captions of the head row are
 * already markup.
 */
#include "knockout/output/ko_html.h"

#include "knockout/output/draw_rows.h"
#include "knockout/output/player_text.h"
#include "store/cp1252.h"

namespace knockout::output {

namespace {

const QString kNbsp = QStringLiteral("&nbsp;");

QString font1(const QString& inner) {
    return QStringLiteral("<FONT SIZE=\"1\">") + inner + QStringLiteral("</FONT>");
}

// A blank slot gets a no-break space. A slot that is filled but has an empty text would give a
// cell with nothing in it, which is why callers test for that case.
QString nameCell(const char* colour, const HtmlSlot& s) {
    return QStringLiteral("<TD BGCOLOR=\"%1\" NOWRAP>").arg(QLatin1String(colour)) +
           font1(s.blank ? kNbsp : htmlText(s.text)) + QStringLiteral("</TD>");
}

// A player or winner slot that shows the fixed-width placeholder when it is empty.
QString lightOrPlaceholder(const HtmlSlot& s) {
    return s.blank || s.text.isEmpty() ? html::placeholderCell() : html::lightCell(s);
}
// An empty text is swapped for a default slot, which is blank and so brings the no-break space.
QString darkOrBlank(const HtmlSlot& s) {
    return html::darkCell(s.text.isEmpty() ? HtmlSlot{} : s);
}

// Slots count from 1. Slot 0 is a normal request here, since the first row asks for the slot above
// it, and gives an empty result.
QString resultOf(const std::vector<HtmlRecord>& records, int setz) {
    return setz >= 1 && setz <= int(records.size()) ? records[setz - 1].result : QString();
}

// The outer slots of each group of four, such as 1, 4, 5 and 8, stand out in bold blue; the number
// is padded to three places.
QString slotNumberCell(int s) {
    const QString number = QString::number(s).rightJustified(3, u' ') + kNbsp;
    if (s % 4 == 1 || s % 4 == 0)
        return QStringLiteral("<TD NOWRAP><FONT SIZE=\"1\" COLOR=\"#0000ff\"><B>") + number +
               QStringLiteral("</B></FONT></TD>");
    return QStringLiteral("<TD NOWRAP>") + font1(number) + QStringLiteral("</TD>");
}

// The caption goes in unescaped because round names carry their own entities.
QString headCell(const QString& caption, bool noWrap) {
    return QStringLiteral("<TD%1><P ALIGN=\"CENTER\"><B><FONT SIZE=\"2\">")
               .arg(noWrap ? QStringLiteral(" NOWRAP") : QString()) +
           kNbsp + caption + kNbsp + QStringLiteral("</FONT></B></P></TD>");
}

// Right alignment wins over centring when both are asked for.
const char* innerTable(bool centred, bool right = false) {
    if (right) return "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" ALIGN=\"RIGHT\">";
    return centred ? "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\" ALIGN=\"CENTER\">"
                   : "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">";
}

}  // namespace

QString htmlText(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
            case u'&':
                out += QStringLiteral("&amp;");
                break;
            case u'<':
                out += QStringLiteral("&lt;");
                break;
            case u'>':
                out += QStringLiteral("&gt;");
                break;
            case u'"':
                out += QStringLiteral("&quot;");
                break;
            case u'\'':
                out += QStringLiteral("&#39;");
                break;
            default:
                // Without this the encoding in bytes() could not keep the character: "ő" is not in
                // Windows-1252 and is written as "&#337;".
                if (store::cp1252::encodeChar(c))
                    out += c;
                else
                    out += QStringLiteral("&#%1;").arg(c.unicode());
        }
    }
    return out;
}

// The line break stands before the item, so the text begins with one, which htmlLines takes off
// again.
void HtmlItems::add(const QString& item) {
    text_ += QStringLiteral("\r\n");
    text_ += item;
}

QByteArray HtmlItems::bytes() const {
    return store::cp1252::encode(text_);
}

// Whether a slot is blank is read from the bracket field, but its text comes from suchEinz. The
// two are kept apart so that a filled slot without a text can still be told from an empty one.
HtmlRecord htmlRecord(const store::Table& t, int row, const store::Table* players) {
    HtmlRecord r;
    r.setz = int(t.intOr0(row, "Setz_Nr"));
    r.mal = int(t.intOr0(row, "Mal"));
    const QString spi = t.text(row, "Spi");
    const QString gew = t.text(row, "Gew");
    r.player.blank = spi.trimmed().isEmpty();
    if (!r.player.blank)
        r.player.text = suchEinz(players, int(t.intOr0(row, "Lfd_nr")), PlayerForm::Club, spi);
    r.winner.blank = gew.trimmed().isEmpty();
    if (!r.winner.blank)
        r.winner.text = suchEinz(players, int(t.intOr0(row, "G_Nr1")), PlayerForm::Plain, gew);
    r.result = t.text(row, "Ergebnis");
    return r;
}

// The order must stay by slot: resultOf takes the record of slot n from position n - 1.
std::vector<HtmlRecord> htmlDrawRecords(const store::Table& t, const engine::PartitionRef& part,
                                        const engine::DrawDef& d, const store::Table* players) {
    std::vector<HtmlRecord> out;
    for (int row : drawTableRows(part, d)) out.push_back(htmlRecord(t, row, players));
    return out;
}

namespace html {

QString lightCell(const HtmlSlot& slot) {
    return nameCell("#CFFFFF", slot);
}
QString darkCell(const HtmlSlot& slot) {
    return nameCell("#4FFFFF", slot);
}
// Ten no-break spaces in a fixed-width font hold the column open where no name is known yet.
QString placeholderCell() {
    return QStringLiteral("<TD BGCOLOR=\"#CFFFFF\" NOWRAP><FONT FACE=\"Courier New\" SIZE=\"1\">") +
           kNbsp.repeated(10) + QStringLiteral("</FONT></TD>");
}
// The cell reaches down over `rows` table rows, and the rows it covers must not write a cell in
// that column.
QString connectorCell(const char* colour, int rows) {
    return QStringLiteral("<TD BGCOLOR=\"%1\" ROWSPAN=\"%2\">")
               .arg(QLatin1String(colour))
               .arg(rows) +
           font1(kNbsp) + QStringLiteral("</TD>");
}
QString resultCell(const QString& result) {
    return QStringLiteral("<TD><P ALIGN=\"CENTER\">") + font1(htmlText(result)) +
           QStringLiteral("</P></TD>");
}
QString emptyCell() {
    return QStringLiteral("<TD>") + font1(kNbsp) + QStringLiteral("</TD>");
}
// The label is escaped, so a caption given here cannot carry markup.
QString labelCell(const QString& label, bool centred) {
    const QString inner = font1(kNbsp + kNbsp + htmlText(label));
    if (!centred) return QStringLiteral("<TD>") + inner + QStringLiteral("</TD>");
    return QStringLiteral("<TD><P ALIGN=\"CENTER\">") + inner + QStringLiteral("</P></TD>");
}

}  // namespace html

// The charset named here has to match the encoding of HtmlItems::bytes(). The main table is left
// open for the caller's rows until htmlPageEnd.
void htmlPageHead(HtmlItems& out, const QString& title, const QString& headline) {
    out.add(QStringLiteral("<HTML>"));
    out.add(QStringLiteral("<HEAD>"));
    out.add(QStringLiteral(
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">"));
    out.add(QStringLiteral("<TITLE>") + htmlText(title) + QStringLiteral("</TITLE>"));
    out.add(QStringLiteral("</HEAD>"));
    out.add(QStringLiteral("<BODY BGCOLOR=\"#FFFF80\">"));
    htmlTitleBlock(out, headline, title);
    htmlFrameOpen(out);
}

void htmlTitleBlock(HtmlItems& out, const QString& headline, const QString& subtitle) {
    out.add(QStringLiteral("<TABLE ALIGN=\"CENTER\" BORDER=\"0\" CELLSPACING=\"2\">"));
    out.add(QStringLiteral("<TR><TD ALIGN=\"CENTER\"><B><FONT SIZE=\"5\">") + htmlText(headline) +
            QStringLiteral("</FONT></B><BR><B><FONT SIZE=\"3\">") + htmlText(subtitle) +
            QStringLiteral("</FONT></B></TD></TR>"));
    out.add(QStringLiteral("</TABLE>"));
}

void htmlFrameOpen(HtmlItems& out) {
    out.add(QStringLiteral("<CENTER>"));
    out.add(QStringLiteral("<TABLE BORDER=\"1\" BGCOLOR=\"#FFFFF0\" CELLSPACING=\"0\">"));
}

void htmlFrameClose(HtmlItems& out) {
    out.add(QStringLiteral("</TABLE>"));
    out.add(QStringLiteral("</CENTER>"));
}

void htmlPageEnd(HtmlItems& out) {
    htmlFrameClose(out);
    out.add(QStringLiteral("</BODY>"));
    out.add(QStringLiteral("</HTML>"));
}

void htmlSpacerRow(HtmlItems& out) {
    out.add(QStringLiteral(
        "<TR><TD><TABLE ALIGN=\"CENTER\"><TR><TD><BR><BR></TD></TR></TABLE></TD></TR>"));
}

// Writes one table row per slot. Column i holds the winner on the row whose `mal` is i, the result
// one row below it, and a connector from the upper winner of a pair down to the lower one. Each
// row must write a cell wherever no connector from above covers it, or its later columns shift.
void htmlDrawTable(HtmlItems& out, const std::vector<HtmlRecord>& recs,
                   const QStringList& roundNames, bool padded, const QString& firstHead) {
    const int m = int(roundNames.size());
    out.add(QLatin1String(innerTable(false)));
    out.add(QStringLiteral("<TR>"));
    out.add(html::emptyCell());
    out.add(headCell(firstHead, false));
    // These empty heads stand over the connector columns.
    out.add(html::emptyCell());
    for (const QString& name : roundNames) {
        out.add(headCell(name, true));
        out.add(html::emptyCell());
    }
    out.add(QStringLiteral("</TR>"));
    for (const HtmlRecord& r : recs) {
        const int s = r.setz;
        // Position in the group of four, 1 to 4: slot 7 gives 3. Positions 1 and 2 are light with
        // a teal connector, 3 and 4 dark with a black one.
        const int b = (s - 1) % 4 + 1;
        out.add(QStringLiteral("<TR>"));
        out.add(slotNumberCell(s));
        if (b <= 2)
            out.add(!r.player.blank && r.player.text.isEmpty() ? html::placeholderCell()
                                                               : html::lightCell(r.player));
        else
            out.add(html::darkCell(r.player));
        // Joins the two players of a match; the even slot below is covered and writes nothing
        // here.
        if (s % 2 == 1) out.add(html::connectorCell(b <= 2 ? html::kTeal : html::kBlack, 2));
        for (int i = 1; i <= m; ++i) {
            if (r.mal == i) {
                // An open match still shows the placeholder. The connector starts only at the
                // upper winner: with i = 2 that is slot 2 of every 8, and its 5 rows reach from
                // slot 2 to slot 6.
                out.add(r.winner.blank ? html::placeholderCell() : html::lightCell(r.winner));
                if (i < m && s % (1 << (i + 1)) == (1 << (i - 1)))
                    out.add(html::connectorCell(html::kTeal, (1 << i) + 1));
                continue;
            }
            // Taken from the slot above, so a result always stands directly under its winner.
            const QString result = html::resultCell(resultOf(recs, s - 1));
            switch (i) {
                case 1:
                    out.add(result);
                    // The connector of column 1 covers the first three rows of each group of four,
                    // so the fourth needs a cell of its own.
                    if (s % 4 == 0) out.add(html::emptyCell());
                    break;
                case 2:
                    out.add(s % 4 == 3 ? result : html::emptyCell());
                    if (!padded) break;
                    // A slot is tested against 8 and against 16 and gets a gap cell for each
                    // match: slots 1, 7 and 16 get two, slots 8, 9 and 15 get one.
                    for (int c : {8, 16})
                        for (int k : {0, 7, 1})
                            if (s % c == k) out.add(html::emptyCell());
                    break;
                default: {
                    // Column i shows the result of the match whose winner stands one row higher.
                    const int period = 1 << i;
                    // With i = 3 the period is 8, so slot 5 shows the result of slot 4 and slot 13
                    // that of slot 12.
                    out.add(s % period == period / 2 + 1 ? result : html::emptyCell());
                }
            }
        }
        out.add(QStringLiteral("</TR>"));
    }
    out.add(QStringLiteral("</TABLE>"));
}

// The first and third records carry the first-round winners and results, the second the winner and
// result of the match between those winners. The black cell of three rows leads to it, so rows 2
// and 3 have their last cell behind that connector. With fewer than four records nothing is
// written.
void htmlFourSlotTable(HtmlItems& out, const std::vector<HtmlRecord>& r) {
    if (r.size() < 4) return;
    out.add(QLatin1String(innerTable(true)));
    out.add(QStringLiteral("<TR>"));
    out.add(lightOrPlaceholder(r[0].player));
    out.add(html::connectorCell(html::kTeal, 2));
    out.add(lightOrPlaceholder(r[0].winner));
    out.add(html::connectorCell(html::kBlack, 3));
    out.add(QStringLiteral("</TR>"));
    out.add(QStringLiteral("<TR>"));
    out.add(lightOrPlaceholder(r[1].player));
    out.add(html::resultCell(r[0].result));
    out.add(lightOrPlaceholder(r[1].winner));
    out.add(QStringLiteral("</TR>"));
    out.add(QStringLiteral("<TR>"));
    out.add(darkOrBlank(r[2].player));
    out.add(html::connectorCell(html::kBlack, 2));
    out.add(lightOrPlaceholder(r[2].winner));
    out.add(html::resultCell(r[1].result));
    out.add(QStringLiteral("</TR>"));
    out.add(QStringLiteral("<TR>"));
    out.add(darkOrBlank(r[3].player));
    out.add(html::resultCell(r[2].result));
    out.add(QStringLiteral("</TR>"));
    out.add(QStringLiteral("</TABLE>"));
}

// Winner and result both come from the first record; the second gives only its player. Fewer than
// two records write nothing.
void htmlTwoSlotTable(HtmlItems& out, const std::vector<HtmlRecord>& r, bool rightAligned) {
    if (r.size() < 2) return;
    out.add(QLatin1String(innerTable(true, rightAligned)));
    out.add(QStringLiteral("<TR>"));
    out.add(lightOrPlaceholder(r[0].player));
    out.add(html::connectorCell(html::kBlack, 2));
    out.add(lightOrPlaceholder(r[0].winner));
    out.add(QStringLiteral("</TR>"));
    out.add(QStringLiteral("<TR>"));
    out.add(lightOrPlaceholder(r[1].player));
    out.add(html::resultCell(r[0].result));
    // A fourth column that the first row does not have; it adds room to the right of the winner.
    out.add(QStringLiteral("<TD><P ALIGN=\"CENTER\">") + kNbsp.repeated(4) +
            QStringLiteral("</P></TD>"));
    out.add(QStringLiteral("</TR>"));
    out.add(QStringLiteral("</TABLE>"));
}

}  // namespace knockout::output
