#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "engine_fixture.h"
#include "knockout/output/html_file.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/ko_html.h"
#include "knockout/top48/top48_output_profile.h"
#include "store/cp1252.h"
#include "support/browser_dom.h"
#include "support/html_parse.h"
#include "support/temp_folder.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;

namespace {

const QString kAwkward = QStringLiteral("Müller <b>&\"Co\"");
const QString kAwkwardClub = QStringLiteral("TTC <i>'X'");

// The men's upper half with a name and a club that look like markup, the first round of the
// 8-slot draw played and R10/R14 at table 5.
struct MenWithMarkupNames : Top48Bench {
    MenWithMarkupNames() {
        seedAll("H/ob");
        engine::PlayerData p;
        p.name = kAwkward;
        p.club = kAwkwardClub;
        p.district = QStringLiteral("Süd");
        engine->placeStart(part(), slot("R1"), p);
        play("R1", 1, Winner::A);
        play("R5", 2, Winner::B);
        play("R9", 3, Winner::A);
        play("R13", 4, Winner::A);
        callHand("R10", 5);
    }
};

// The whole page of the men through a real parser: well formed, its bytes as declared, every
// name shown as the text it is, the call marker too; both halves with their six headings and
// 24 place labels.
TEST(KoHtmlPage, ParsedByARealParser) {
    MenWithMarkupNames b;
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("top48__männlich.html"));
    const platform::Outcome o = output::writeDrawsPage(top48::top48Outputs(), path, b.bracket,
                                                       &b.players, QStringLiteral("H/ob"));
    ASSERT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text,
              QStringLiteral("E R L E D I G T  !!\n\nmännlich  als HTML-Datei fürs Internet "
                             "gespeichert!\n\n") +
                  path);
    EXPECT_EQ(o.messages[0].title, QString());

    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.startsWith("\r\n<HTML>"));
    EXPECT_TRUE(bytes.endsWith("</HTML>"));
    EXPECT_TRUE(bytes.contains("\xfc"));  // the umlaut as one byte

    const ParsedPage page = parseHtml(path);
    EXPECT_EQ(page.charset, "windows-1252");
    EXPECT_TRUE(page.faults.isEmpty()) << page.faults.join(u'\n').toStdString();
    EXPECT_TRUE(page.cells.contains(kAwkward + u',' + kAwkwardClub + QStringLiteral(" (Süd)")));
    EXPECT_TRUE(page.cells.contains(kAwkward)) << "the winner of R1/R3";
    EXPECT_TRUE(page.cells.contains(QStringLiteral("<Tisch:  5")));
    EXPECT_FALSE(page.tags.contains(u"i")) << "a club became markup";
    QStringList labels, headings, expectedLabels, expectedHeadings;
    for (const QString& c : page.cells) {
        if (c.startsWith(QStringLiteral("Platz "))) labels << c;
        if (c.startsWith(QStringLiteral("Die Gruppen"))) headings << c;
    }
    for (int p = 1; p < 48; p += 2)
        expectedLabels << QStringLiteral("Platz %1+%2").arg(p).arg(p + 1);
    for (int k = 1; k <= 6; ++k) expectedHeadings << QStringLiteral("Die Gruppen %1.").arg(k);
    EXPECT_EQ(labels, expectedLabels);
    EXPECT_EQ(headings, expectedHeadings);
}

std::vector<output::HtmlRecord> recordsOf(const Top48Bench& b, int first, int n) {
    std::vector<output::HtmlRecord> out;
    for (int r = 0; r < n; ++r) out.push_back(output::htmlRecord(b.bracket, first + r, &b.players));
    return out;
}

// A cell of a draw table as a short token: "#8*" a slot number in blue bold, "#6" a plain one,
// "L:" / "D:" a light or dark name cell with its text, "P" the placeholder, "T3" / "K2" a teal
// or black connector with its span, "R:" a result cell, "E" an empty cell, "H:" a heading.
QString cellToken(const QString& item) {
    struct Form {
        const char* pattern;
        const char* token;  // %1: the first capture
    };
    static const Form forms[] = {
        {R"re(<TD NOWRAP><FONT SIZE="1" COLOR="#0000ff"><B> *(\d+)&nbsp;</B></FONT></TD>)re",
         "#%1*"},
        {R"re(<TD NOWRAP><FONT SIZE="1"> *(\d+)&nbsp;</FONT></TD>)re", "#%1"},
        {R"re(<TD BGCOLOR="#CFFFFF" NOWRAP><FONT FACE="Courier New" SIZE="1">((?:&nbsp;){10})</FONT></TD>)re",
         "P"},
        {R"re(<TD BGCOLOR="#CFFFFF" NOWRAP><FONT SIZE="1">(.*)</FONT></TD>)re", "L:%1"},
        {R"re(<TD BGCOLOR="#4FFFFF" NOWRAP><FONT SIZE="1">(.*)</FONT></TD>)re", "D:%1"},
        {R"re(<TD BGCOLOR="#00707F" ROWSPAN="(\d+)"><FONT SIZE="1">&nbsp;</FONT></TD>)re", "T%1"},
        {R"re(<TD BGCOLOR="#000000" ROWSPAN="(\d+)"><FONT SIZE="1">&nbsp;</FONT></TD>)re", "K%1"},
        {R"re(<TD><P ALIGN="CENTER"><FONT SIZE="1">(.*)</FONT></P></TD>)re", "R:%1"},
        {R"re(<TD><FONT SIZE="1">(&nbsp;)</FONT></TD>)re", "E"},
        {R"re(<TD(?: NOWRAP)?><P ALIGN="CENTER"><B><FONT SIZE="2">&nbsp;(.*)&nbsp;</FONT></B></P></TD>)re",
         "H:%1"},
    };
    for (const Form& f : forms) {
        const QRegularExpression re(QStringLiteral("^") + QLatin1String(f.pattern) +
                                    QStringLiteral("$"));
        const QRegularExpressionMatch m = re.match(item);
        if (m.hasMatch())
            return QString::fromLatin1(f.token).replace(QStringLiteral("%1"), m.captured(1));
    }
    return u'?' + item;
}

// The rows of the k-th draw table of the page (a table without ALIGN), each as its tokens; the
// heading row first.
std::vector<QStringList> drawTableRows(const QByteArray& page, int k) {
    const QStringList items =
        store::cp1252::decode(page).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QString open = QStringLiteral(R"(<TABLE BORDER="0" CELLSPACING="0" CELLPADDING="0">)");
    std::vector<QStringList> rows;
    int seen = 0;
    qsizetype i = 0;
    for (; i < items.size() && seen < k; ++i)
        if (items[i] == open) ++seen;
    for (; i < items.size() && items[i] != u"</TABLE>"; ++i) {
        if (items[i] == u"<TR>")
            rows.emplace_back();
        else if (items[i] != u"</TR>" && !rows.empty())
            rows.back() << cellToken(items[i]);
    }
    return rows;
}

QString escaped(QString text) {
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

// The rows a main draw of n slots must have, written from the rules of the page: per record s
// (block position b) the slot number, the player, a connector on odd rows, then per round column
// i the winner where `Mal` is i (with the connector of an upper winner) or the column's filler.
// The players' texts come from the table: name, "," and club, as the bench seeds them; a
// winner by his name.
std::vector<QStringList> ruledRows(const store::Table& t, int firstRow, int n,
                                   const QStringList& heads) {
    std::vector<QStringList> rows;
    QStringList head{QStringLiteral("E"), QStringLiteral("H:1.Runde"), QStringLiteral("E")};
    for (const QString& h : heads) head << QStringLiteral("H:") + h << QStringLiteral("E");
    rows.push_back(head);
    const int m = int(heads.size());
    const auto result = [&](int s) {
        return QStringLiteral("R:") + escaped(t.text(firstRow + s - 2, "Ergebnis"));
    };
    for (int s = 1; s <= n; ++s) {
        const int row = firstRow + s - 1;
        const int b = (s - 1) % 4 + 1;
        const int mal = int(t.intOr0(row, "Mal"));
        QStringList r;
        r << QStringLiteral("#%1%2").arg(s).arg(s % 4 == 1 || s % 4 == 0 ? "*" : "");
        const QString spi = t.trimmed(row, "Spi");
        const QString player = spi.isEmpty() ? QStringLiteral("&nbsp;")
                                             : escaped(spi + u',' + t.trimmed(row, "Verein"));
        r << (b <= 2 ? QStringLiteral("L:") : QStringLiteral("D:")) + player;
        if (s % 2 == 1) r << (b <= 2 ? QStringLiteral("T2") : QStringLiteral("K2"));
        for (int i = 1; i <= m; ++i) {
            if (mal == i) {
                // A winner slot without a player number (a called match) shows its text as
                // stored.
                const QString gew =
                    t.intOr0(row, "G_Nr1") > 0 ? t.trimmed(row, "Gew") : t.text(row, "Gew");
                r << (gew.trimmed().isEmpty() ? QStringLiteral("P")
                                              : QStringLiteral("L:") + escaped(gew));
                if (i < m && s % (1 << (i + 1)) == (1 << (i - 1)))
                    r << QStringLiteral("T%1").arg((1 << i) + 1);
                continue;
            }
            const QString empty = QStringLiteral("E");
            switch (i) {
                case 1:
                    r << result(s);
                    if (s % 4 == 0) r << empty;
                    break;
                case 2:
                    r << (s % 4 == 3 ? result(s) : empty);
                    for (int c : {8, 16}) {
                        if (s % c == 0) r << empty;
                        if (s % c == 7) r << empty;
                        if (s % c == 1) r << empty;
                    }
                    break;
                case 3:
                    r << (s % 8 == 5 ? result(s) : empty);
                    break;
                case 4:
                    r << (s % 16 == 9 ? result(s) : empty);
                    break;
                default:
                    r << (s % 32 == 17 ? result(s) : empty);
            }
        }
        rows.push_back(r);
    }
    return rows;
}

// The 16- and 32-slot draws of the page against the rules, row by row, with some matches of
// both played, one called and others open; and the row of the 16-slot final's winner as the
// rules spell it out.
void expectRuledDraws(MenWithMarkupNames& b) {
    // S and F as far as their own matches go; one match of F left at a table.
    for (bool again = true; again;) {
        again = false;
        for (const engine::MatchRef& m : b.engine->matches(b.part())) {
            const char letter = m.match.winner.letter;
            if (b.engine->readiness(m) != engine::Readiness::Ready) continue;
            if (letter != 'S' && !(letter == 'F' && m.match.winner.number % 4 == 2)) continue;
            b.prompts.tables.push_back(b.engine->freeTables().front());
            b.engine->call(m, engine::CallMode::Hand);
            b.prompts.scores.push_back(engine::ScoreResult{
                QStringLiteral("8,9,10"), m.match.winner.number % 3 ? Winner::A : Winner::B});
            b.engine->enterResult(m);
            again = true;
        }
    }
    for (const engine::MatchRef& m : b.engine->matches(b.part()))
        if (m.match.winner.letter == 'F' && b.engine->readiness(m) == engine::Readiness::Ready) {
            b.callHand(
                QString::fromStdString(m.match.upper.padded()).trimmed().toLatin1().constData(), 9);
            break;
        }
    const QByteArray page = output::drawsPageBytes(top48::top48Outputs(), b.bracket, &b.players,
                                                   QStringLiteral("H/ob"));
    const QString finale = QStringLiteral("&nbsp;&nbsp;&nbsp;Finale&nbsp;&nbsp;&nbsp;");
    const struct {
        int table;  // the draw table's place on the page
        const char* first;
        int n;
        QStringList heads;
    } draws[] = {
        {2,
         "S1",
         16,
         {QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"), finale, QString()}},
        {3,
         "F1",
         32,
         {QStringLiteral("2.Runde"), QStringLiteral("1/4 Finale"), QStringLiteral("1/2 Finale"),
          finale, QString()}},
    };
    int placeholders = 0, results = 0, called = 0;
    for (const auto& d : draws) {
        SCOPED_TRACE(d.first);
        const std::vector<QStringList> written = drawTableRows(page, d.table);
        const std::vector<QStringList> ruled = ruledRows(b.bracket, b.row(d.first), d.n, d.heads);
        ASSERT_EQ(written.size(), ruled.size());
        for (std::size_t r = 0; r < ruled.size(); ++r) {
            EXPECT_EQ(written[r].join(u' ').toStdString(), ruled[r].join(u' ').toStdString())
                << "row " << r;
            placeholders += int(written[r].count(QStringLiteral("P")));
            for (const QString& c : written[r]) {
                if (c.startsWith(QStringLiteral("R:8,9,10"))) ++results;
                if (c.startsWith(QStringLiteral("L:&lt;Tisch:"))) ++called;
            }
        }
    }
    // The page shows decided, open and called matches alike.
    EXPECT_GT(placeholders, 0);
    EXPECT_GT(results, 0);
    EXPECT_EQ(called, 1);
    // Record 8 of the 16-slot draw (the final's winner): the number in blue bold, a dark player
    // cell, the result of record 7 and one empty cell, two empty cells, one empty cell and the
    // champion's cell, with no connector after it.
    const QStringList eight = drawTableRows(page, 2)[8];
    ASSERT_EQ(eight.size(), 8) << eight.join(u' ').toStdString();
    EXPECT_EQ(eight[0], QStringLiteral("#8*"));
    EXPECT_TRUE(eight[1].startsWith(QStringLiteral("D:")));
    EXPECT_TRUE(eight[2].startsWith(QStringLiteral("R:")));
    EXPECT_EQ(eight.mid(3, 4), QStringList(4, QStringLiteral("E")));
    EXPECT_TRUE(eight[7] == u"P" || eight[7].startsWith(QStringLiteral("L:")));
}

// The 8-slot draw, the 2-slot draw of places 3/4 and the 4-slot draw of places 13-16 as
// written, byte for byte: cells, colours, connectors and their spans, results, CR LF; the 16-
// and 32-slot draws by the rules of their cells.
TEST(KoHtmlPage, DrawTablesMatchTheGoldenFile) {
    MenWithMarkupNames b;
    b.bracket.setText(b.row("P25"), "Spi", QStringLiteral("Platzhalter"));  // no number
    output::HtmlItems out;
    output::htmlDrawTable(
        out, recordsOf(b, 0, 8),
        {QStringLiteral("1/2 Finale"), QStringLiteral("&nbsp;&nbsp;&nbsp;Finale&nbsp;&nbsp;&nbsp;"),
         QString()});
    output::htmlTwoSlotTable(out, recordsOf(b, 68, 2));
    output::htmlFourSlotTable(out, recordsOf(b, 56, 4));
    const QByteArray golden =
        readFile(QStringLiteral(RUV_FIXTURES "/knockout/top48_draw_tables.html"));
    if (out.bytes() != golden) {
        const QString actual = QDir::temp().filePath(QStringLiteral("top48_draw_tables.html"));
        writeFile(actual, out.bytes());
        ADD_FAILURE() << "differs from the golden file; written: " << actual.toStdString();
    }
    expectRuledDraws(b);
}

// The file cannot be written: the operator is told so, never that it was done, and a page
// written before stays. Written twice, the page is replaced.
TEST(KoHtmlPage, FailuresAreToldAsFailures) {
    MenWithMarkupNames b;
    TempFolder tmp;
    const QString missing = tmp.file(QStringLiteral("fehlt/top48.html"));
    platform::Outcome o = output::writeDrawsPage(top48::top48Outputs(), missing, b.bracket,
                                                 &b.players, QStringLiteral("H/ob"));
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_TRUE(o.messages[0].text.endsWith(QStringLiteral("kann nicht geschrieben werden !")));
    EXPECT_FALSE(o.messages[0].text.contains(QStringLiteral("E R L E D I G T")));
    EXPECT_EQ(o.messages[0].icon, platform::Icon::Stop);

    const QString path = tmp.file(QStringLiteral("top48.html"));
    writeFile(path, "alt");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    o = output::writeDrawsPage(top48::top48Outputs(), path, b.bracket, &b.players,
                               QStringLiteral("H/ob"));
    QFile::setPermissions(tmp.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (geteuid() != 0) {
        EXPECT_FALSE(o.done);
        EXPECT_EQ(readFile(path), "alt");
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (int run = 0; run < 2; ++run) {
        o = output::writeDrawsPage(top48::top48Outputs(), path, b.bracket, &b.players,
                                   QStringLiteral("H/ob"));
        EXPECT_TRUE(o.done);
    }
    EXPECT_TRUE(readFile(path).startsWith("\r\n<HTML>"));

    // An empty bracket table: the head only, and nothing told.
    const store::Table empty(QStringLiteral("Top48.dbf"), b.bracket.layout());
    o = output::writeDrawsPage(top48::top48Outputs(), path, empty, &b.players,
                               QStringLiteral("D/ob"));
    EXPECT_TRUE(o.done);
    EXPECT_TRUE(o.messages.empty());
    const QByteArray head = readFile(path);
    EXPECT_TRUE(head.endsWith("<TABLE BORDER=\"1\" BGCOLOR=\"#FFFFF0\" CELLSPACING=\"0\">"));
    EXPECT_FALSE(head.contains("Die Gruppen"));
}

// The save dialog's choice: the file name in lower case with blanks, "/" and ":" as "_", the
// folder as chosen.
TEST(KoHtmlPage, ChosenFileName) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"/tmp/Mein Ordner/Top48__Männlich.HTML", "/tmp/Mein Ordner/top48__männlich.html"},
        {"/tmp/Mein Ordner/Top 48 heute.html", "/tmp/Mein Ordner/top_48_heute.html"},
        {"/tmp/A:B/x:y.htm", "/tmp/A:B/x_y.htm"},
        {"top48.html", "top48.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(output::cleanHtmlSavePath(QString::fromUtf8(c.chosen)),
                  QString::fromUtf8(c.written));
    EXPECT_EQ(top48::top48Outputs().html.fileName({QStringLiteral("H/un")}), "Top48__männlich");
    EXPECT_EQ(top48::top48Outputs().html.fileName({QStringLiteral("D/ob")}), "Top48__weiblich");
}

// The page in a real browser: the umlauts read by the declared character set, the markup-like
// name and the call marker shown as text.
TEST(KoHtmlPage, BrowserShowsTheNamesAsText) {
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
    MenWithMarkupNames b;
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("top48.html"));
    ASSERT_TRUE(output::writeDrawsPage(top48::top48Outputs(), path, b.bracket, &b.players,
                                       QStringLiteral("H/ob"))
                    .done);
    const BrowserDom browser = dumpDom(path);
    ASSERT_TRUE(browser.finished) << "chromium did not finish";
    const QString& dom = browser.dom;
    EXPECT_TRUE(dom.contains(QStringLiteral("Müller &lt;b&gt;&amp;\"Co\",TTC &lt;i&gt;'X' (Süd)")));
    EXPECT_TRUE(dom.contains(QStringLiteral("&lt;Tisch:  5")));
    EXPECT_TRUE(dom.contains(QStringLiteral("männlich")));
    EXPECT_FALSE(dom.contains(QStringLiteral("<i>")));
}

}  // namespace
