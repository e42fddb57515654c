#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "knockout/output/html_writer.h"
#include "knockout/output/xlsx_writer.h"
#include "knockout/top24a/top24a_output_profile.h"
#include "support/temp_folder.h"
#include "support/xlsx_read_back.h"
#include "top24a_bench.h"

using namespace knockout;
using namespace knockout::engine::testing;
using knockout::engine::Winner;

namespace {

// The men's draws with a name that looks like markup, R1/R3 played and R5/R7 at table 5; the
// women hold players too, which must not show.
struct MenShown : Top24aBench {
    MenShown() {
        seedAll("H");
        seedAll("D");
        engine::PlayerData p;
        p.name = QStringLiteral("Müller <i>&Co");
        p.club = QStringLiteral("TTC 'X'");
        p.district = QStringLiteral("Süd");
        engine->placeStart(part("H"), slot("R1"), p);
        play("R1", 1, Winner::A, "H");
        callHand("R5", 5, "H");
    }
};

// Every place caption in the order the page and the sheet write them, each read from the row
// that decides the places: draw F and the four-player draw of D_3 4 give 13/14 and 9/10, the
// two-player draws of D_3 9 and 10 give 15/16 and 11/12.
const QStringList kCaptionsInPageOrder{"Platz 1+2",   "Platz 3+4",   "Platz 5+6",   "Platz 7+8",
                                       "Platz 13+14", "Platz 15+16", "Platz 9+10",  "Platz 11+12",
                                       "Platz 17+18", "Platz 19+20", "Platz 21+22", "Platz 23+24"};

// The page as Python's own HTML parser reads it.
QJsonObject parse(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(RUV_SOURCE_DIR "/tests/support/html_check.py"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "the HTML reader fails: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

TEST(Top24aHtml, ParsedByARealParser) {
    MenShown b;
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("top24__männlich.html"));
    const platform::Outcome o = output::writeDrawsPage(top24a::top24aOutputs(), path, b.bracket,
                                                       &b.players, {QStringLiteral("H")});
    ASSERT_TRUE(o.done);
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text,
              QStringLiteral("E R L E D I G T  !!\n\nmännlich  als HTML-Datei fürs Internet "
                             "gespeichert!\n\n") +
                  path);

    const QJsonObject page = parse(path);
    EXPECT_EQ(page[u"charset"].toString(), "windows-1252");
    EXPECT_TRUE(page[u"faults"].toArray().isEmpty());
    QStringList cells, captions;
    for (const auto v : page[u"cells"].toArray()) cells << v.toString().trimmed();
    for (const QString& c : cells)
        if (c.startsWith(QStringLiteral("Platz "))) captions << c;
    EXPECT_EQ(captions, kCaptionsInPageOrder);
    EXPECT_TRUE(cells.contains(QStringLiteral("Müller <i>&Co,TTC 'X' (Süd)"))) << "shown as text";
    EXPECT_TRUE(cells.contains(QStringLiteral("<Tisch:  5")));
    EXPECT_FALSE(page[u"tags"].toObject().contains(u"i")) << "a name became markup";
    EXPECT_FALSE(cells.contains(QStringLiteral("Spieler 65,TTC 65")))
        << "a woman on the men's page";
}

// The women's page is proposed under its own name, so that taking the default does not replace
// the men's page.
TEST(Top24aHtml, DefaultNameOfEachSex) {
    EXPECT_EQ(top24a::top24aOutputs().html.fileName({QStringLiteral("H")}),
              QStringLiteral("Top24__männlich"));
    EXPECT_EQ(top24a::top24aOutputs().html.fileName({QStringLiteral("D")}),
              QStringLiteral("Top24__weiblich"));
}

// An empty table writes the head only and tells nothing.
TEST(Top24aHtml, EmptyTableWritesTheHeadOnly) {
    store::Table empty(QStringLiteral("Top24a_KO.dbf"), Top24aBench().bracket.layout());
    TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("leer.html"));
    const platform::Outcome o = output::writeDrawsPage(top24a::top24aOutputs(), path, empty,
                                                       nullptr, {QStringLiteral("D")});
    EXPECT_TRUE(o.done);
    EXPECT_TRUE(o.messages.empty());
    EXPECT_FALSE(readFile(path).contains("Platz"));
}

// The sheet read back by an independent reader: the title, the draws' cells and every caption
// in its cell, read from the deciding rows.
TEST(Top24aExcel, ReadBackCellByCell) {
    MenShown b;
    TempFolder tmp;
    platform::Workbook book;
    ASSERT_TRUE(output::fillDrawSheet(book.sheet(), top24a::top24aOutputs(), b.bracket, &b.players,
                                      {QStringLiteral("H")}, QDate(2026, 12, 27)));
    const QString path = tmp.file(QStringLiteral("top24a.xlsx"));
    ASSERT_TRUE(book.saveAs(path)) << book.errorText().toStdString();
    const XlsxReadBack x = readXlsx(path);

    EXPECT_EQ(x.page[u"header"].toString(), "&CTOP 24   (männlich)&R27.12.2026");
    struct Text {
        const char* cell;
        const char* text;
    };
    const Text texts[] = {
        {"C2", "1/2 Finale"},   {"D2", "   Finale   "}, {"C15", "1/4 Finale"},
        {"C36", "1/4 Finale"},  {"E4", "Platz 1+2"},    {"E25", "Platz 5+6"},
        {"E45", "Platz 13+14"}, {"G10", "Platz 3+4"},   {"G30", "Platz 7+8"},
        {"G51", "Platz 15+16"}, {"E70", "Platz 9+10"},  {"E81", "Platz 17+18"},
        {"E92", "Platz 21+22"}, {"G74", "Platz 11+12"}, {"G85", "Platz 19+20"},
        {"G96", "Platz 23+24"}, {"C6", "<Tisch:  5"},
    };
    for (const Text& t : texts)
        EXPECT_EQ(x.text(QString::fromLatin1(t.cell)), QString::fromUtf8(t.text)) << t.cell;
    EXPECT_TRUE(x.text("B4").startsWith(QStringLiteral("Müller <i>&Co")))
        << x.text("B4").toStdString();
    EXPECT_EQ(x.text("C4"), QStringLiteral("Müller <i>&Co"));

    platform::Workbook none;
    store::Table empty(QStringLiteral("Top24a_KO.dbf"), b.bracket.layout());
    EXPECT_FALSE(output::fillDrawSheet(none.sheet(), top24a::top24aOutputs(), empty, nullptr,
                                       {QStringLiteral("D")}, QDate(2026, 12, 27)));
}

}  // namespace
