#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "engine_fixture.h"
#include "knockout/output/html_file.h"
#include "knockout/output/ko_html.h"
#include "knockout/top48/top48_html.h"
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
        p.verein = kAwkwardClub;
        p.bezirk = QStringLiteral("Süd");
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
    const platform::Outcome o =
        top48::top48_html(path, b.bracket, &b.players, QStringLiteral("männlich"), "H");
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

// The 8-slot draw, the 2-slot draw of places 3/4 and the 4-slot draw of places 13-16 as
// written, byte for byte: cells, colours, connectors and their spans, results, CR LF.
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
}

// The file cannot be written: the operator is told so, never that it was done, and a page
// written before stays. Written twice, the page is replaced.
TEST(KoHtmlPage, FailuresAreToldAsFailures) {
    MenWithMarkupNames b;
    TempFolder tmp;
    const QString missing = tmp.file(QStringLiteral("fehlt/top48.html"));
    platform::Outcome o = top48::top48_html(missing, b.bracket, &b.players, "männlich", "H");
    EXPECT_FALSE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_TRUE(o.messages[0].text.endsWith(QStringLiteral("kann nicht geschrieben werden !")));
    EXPECT_FALSE(o.messages[0].text.contains(QStringLiteral("E R L E D I G T")));
    EXPECT_EQ(o.messages[0].icon, platform::Icon::Stop);

    const QString path = tmp.file(QStringLiteral("top48.html"));
    writeFile(path, "alt");
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    QFile::setPermissions(tmp.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    o = top48::top48_html(path, b.bracket, &b.players, "männlich", "H");
    QFile::setPermissions(tmp.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (geteuid() != 0) {
        EXPECT_FALSE(o.done);
        EXPECT_EQ(readFile(path), "alt");
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (int run = 0; run < 2; ++run) {
        o = top48::top48_html(path, b.bracket, &b.players, "männlich", "H");
        EXPECT_TRUE(o.done);
    }
    EXPECT_TRUE(readFile(path).startsWith("\r\n<HTML>"));

    // An empty bracket table: the head only, and nothing told.
    const store::Table empty(QStringLiteral("Top48.dbf"), b.bracket.layout());
    o = top48::top48_html(path, empty, &b.players, "weiblich", "D");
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
    EXPECT_EQ(top48::top48HtmlDefaultName(80), "Top48__männlich");
    EXPECT_EQ(top48::top48HtmlDefaultName(160), "Top48__weiblich");
}

// The page in a real browser: the umlauts read by the declared character set, the markup-like
// name and the call marker shown as text.
TEST(KoHtmlPage, BrowserShowsTheNamesAsText) {
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
    MenWithMarkupNames b;
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("top48.html"));
    ASSERT_TRUE(top48::top48_html(path, b.bracket, &b.players, "männlich", "H").done);
    const BrowserDom browser = dumpDom(path);
    ASSERT_TRUE(browser.finished) << "chromium did not finish";
    const QString& dom = browser.dom;
    EXPECT_TRUE(dom.contains(QStringLiteral("Müller &lt;b&gt;&amp;\"Co\",TTC &lt;i&gt;'X' (Süd)")));
    EXPECT_TRUE(dom.contains(QStringLiteral("&lt;Tisch:  5")));
    EXPECT_TRUE(dom.contains(QStringLiteral("männlich")));
    EXPECT_FALSE(dom.contains(QStringLiteral("<i>")));
}

}  // namespace
