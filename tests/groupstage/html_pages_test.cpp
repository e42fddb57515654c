/*
 * Checks the HTML pages of evaluated groups below the user interface, from the text and its
 * code-page bytes to the saved file and its preview. The tests start from the tables of the export
 * fixture, change games or standings where a case needs it, and build pages of the four kinds from
 * them. The last test looks at the cross table alone, which arranges the results by place or, when
 * the standings do not cover a player, by start number.
 */
#include "groupstage/html_pages.h"

#include <gtest/gtest.h>

#include <QDir>

#include "group_export_fixture.h"
#include "groupstage/cross_table.h"
#include "platform/recording_document_opener.h"
#include "store/cp1252.h"

namespace {

using groupstage::HtmlKind;

// Returns the page as text before it is encoded, so the tests can search for umlauts directly; the
// byte test calls htmlPageBytes instead.
QString page(const ExportTournament& f, HtmlKind kind, const QString& name,
             const std::vector<groupstage::HtmlGroup>& groups) {
    return groupstage::htmlPageText(f.tmp.folder(), kind, groups, name);
}

// The golden files fix the pages byte for byte. The checks after the comparison state the rules
// behind them, so a regenerated golden file cannot quietly drop one: CRLF line ends, no declared
// character set, and no locked games.
TEST(HtmlPages, FourKindsByteExact) {
    ExportTournament f;
    const store::Table settings = store::Table::load(f.tmp.folder().path(tables::kSettings));
    const QString name = groupstage::turnierName(settings);
    EXPECT_EQ(name, QStringLiteral("Bezirksrangliste Süd"));
    const struct {
        HtmlKind kind;
        const char* golden;
    } kinds[] = {
        {HtmlKind::Platzierung, "ruv_platzierung.html"},
        {HtmlKind::Liste, "ruv_liste.html"},
        {HtmlKind::Tabelle, "ruv_tabellen.html"},
        {HtmlKind::TabellePlatzierung, "ruv_tabellen_platzierung.html"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.golden);
        const QByteArray bytes =
            groupstage::htmlPageBytes(f.tmp.folder(), k.kind, f.groups(), name);
        expectGolden(bytes, QString::fromLatin1(k.golden));
        EXPECT_TRUE(bytes.startsWith("\r\n<HTML>\r\n"));
        EXPECT_TRUE(bytes.endsWith("\r\n</BODY>\r\n</HTML>"));
        EXPECT_FALSE(bytes.toLower().contains("charset"));
        // In Windows-1252 ü is the single byte FC and ö is F6; UTF-8 would need two bytes for each
        // and fail here.
        EXPECT_TRUE(bytes.contains("M\xfcller, J\xf6rg")) << "umlauts as code-page bytes";
        EXPECT_FALSE(bytes.contains("Spieler 4")) << "games of a locked player are left out";
    }
    EXPECT_EQ(groupstage::htmlDefaultFileName(HtmlKind::Platzierung),
              QStringLiteral("ruv_platzierung.html"));
    EXPECT_EQ(groupstage::htmlDefaultFileName(HtmlKind::Liste), QStringLiteral("ruv_liste.html"));
    // The tables with placement are offered under the same name as the plain tables, so this name
    // differs from that of the kind's golden file above.
    EXPECT_EQ(groupstage::htmlDefaultFileName(HtmlKind::TabellePlatzierung),
              QStringLiteral("ruv_tabellen.html"));
}

TEST(HtmlPages, HeadlinesFollowTheBlocksWritten) {
    ExportTournament f;
    // A group evaluated without any player: its standings table has no rows.
    store::Table::create(f.tmp.folder().tablePath(groupstage::standingsTableName("C1")),
                         groupstage::standingsLayout());
    // C1 stands first on purpose: the tournament name has to move on to the first group that is
    // really written, here A1, and must not vanish with the skipped one.
    const std::vector<groupstage::HtmlGroup> emptyFirst = {{QStringLiteral("C1"), 4},
                                                           {QStringLiteral("A1"), 4}};
    const QString name = QStringLiteral("Turnier");
    const QString skipped = page(f, HtmlKind::Platzierung, name, emptyFirst);
    EXPECT_FALSE(skipped.contains(QStringLiteral("Gruppe:&nbsp;&nbsp;C1")));
    EXPECT_TRUE(
        skipped.contains(QStringLiteral("\r\n<FONT size='4'><B>Turnier</B></FONT><BR>\r\n<FONT "
                                        "size='3'><B>Gruppe:&nbsp;&nbsp;A1")));
    const QString list = page(f, HtmlKind::Liste, name, emptyFirst);
    EXPECT_TRUE(list.contains(QStringLiteral("Gruppe:&nbsp;&nbsp;C1")))
        << "the game list keeps a group without standings";

    // Without a tournament name the first block starts directly with its group line, while the
    // block of B1 keeps a name line filled with a hard blank.
    const QString noName = page(f, HtmlKind::Platzierung, QString(), f.groups());
    EXPECT_TRUE(noName.contains(
        QStringLiteral("<TR><TD><P ALIGN=\"Center\">\r\n<FONT size='3'><B>Gruppe:&nbsp;&nbsp;A1")));
    EXPECT_TRUE(noName.contains(QStringLiteral(
        "\r\n<FONT size='4'><B>&nbsp;</B></FONT><BR>\r\n<FONT size='3'><B>Gruppe:&nbsp;&nbsp;B1")));
}

TEST(HtmlPages, InsertedValuesCannotBreakThePage) {
    ExportTournament f;
    store::Table games = store::Table::load(f.tmp.folder().tablePath("A1"));
    ExportTournament::rename(games, 2, QStringLiteral("Bär & <b>Co</b>"));
    games.save();
    // Evaluated again after the save so that the new name reaches the standings too; otherwise
    // they would still carry the old one.
    groupstage::evaluateHtmlGroups(f.tmp.folder(), f.groups());
    for (const HtmlKind kind : {HtmlKind::Platzierung, HtmlKind::Liste, HtmlKind::Tabelle,
                                HtmlKind::TabellePlatzierung}) {
        // The tournament name comes in as an argument and not from a table, so it needs its own
        // check: "A<B" must not appear unescaped.
        const QString text = page(f, kind, QStringLiteral("A<B"), f.groups());
        EXPECT_TRUE(text.contains(QStringLiteral("Bär &amp; &lt;b&gt;Co&lt;/b&gt;")));
        EXPECT_FALSE(text.contains(QStringLiteral("<b>Co")));
        EXPECT_FALSE(text.contains(QStringLiteral("A<B")));
    }
    // Umlauts and trailing blanks pass through unchanged, so escaping does not disturb names
    // padded to a fixed width.
    EXPECT_EQ(groupstage::htmlEscaped(QStringLiteral("Müller, Jörg  ")),
              QStringLiteral("Müller, Jörg  "));
}

// Only the last part of the path is lowered: "Presse/Rangliste" keeps its capitals, since a
// lowered folder name would point elsewhere on a case-sensitive file system.
TEST(HtmlPages, SavePathKeepsTheFolderAndLowersTheFileName) {
    TempFolder tmp;
    const QString folder = tmp.file(QStringLiteral("Presse/Rangliste"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = groupstage::htmlSavePath(folder + QStringLiteral("/Gruppen_A.HTML"));
    EXPECT_EQ(path, folder + QStringLiteral("/gruppen_a.html"));
    ASSERT_TRUE(groupstage::writeHtmlPage(path, QByteArray("\r\n<HTML>")));
    EXPECT_EQ(readFile(path), QByteArray("\r\n<HTML>"));
    // A folder that does not exist makes the write return false.
    EXPECT_FALSE(groupstage::writeHtmlPage(tmp.file(QStringLiteral("fehlt/x.html")), "x"));

    platform::ScopedDocumentOpener opener;
    EXPECT_TRUE(groupstage::previewHtmlPage(path));
    EXPECT_EQ(opener->opened(), QStringList{path});
    EXPECT_EQ(groupstage::htmlDoneMessage(HtmlKind::Liste, path),
              QStringLiteral("E R L E D I G T  !!\n\nSpiele-Liste + Endergebniss als "
                             "HTML-Datei fürs Internet gespeichert!\n\n") +
                  path);
}

TEST(HtmlPages, CrossTableFallsBackToStartNumbers) {
    ExportTournament f;
    const store::Table standings =
        store::Table::load(f.tmp.folder().tablePath(groupstage::standingsTableName("A1")));
    store::Table games = store::Table::load(f.tmp.folder().tablePath("A1"));

    // Rows and columns count from 1, and a result is held as ten times the row player's sets plus
    // the opponent's: 3:1 is 31, and the mirrored cell holds 13. A 0:3 therefore reads as plain 3.
    const groupstage::CrossTable byPlace = groupstage::ini_html_tab(standings, games, 4);
    EXPECT_FALSE(byPlace.byStartNumber);
    // Places: player 3, player 1, player 2; 2 lost 1:3 to 1 and 0:3 to 3.
    EXPECT_EQ(byPlace.t[2][3], 31);
    EXPECT_EQ(byPlace.t[3][2], 13);
    EXPECT_EQ(byPlace.t[1][3], 30);
    EXPECT_EQ(byPlace.t[3][1], 3);
    EXPECT_EQ(byPlace.tSp[4][0], QString()) << "the free seat keeps an empty row";
    EXPECT_EQ(byPlace.tP[1].place, QStringLiteral(" 1."));

    // A game entered after the evaluation, for a player the standings do not know yet.
    const int row = games.appendBlank();
    games.setInteger(row, "nr_a", 1);
    games.setInteger(row, "nr_b", 4);
    games.setText(row, "name_b", QStringLiteral("Neu, Nina"));
    games.setInteger(row, u"SÄTZE", 31);
    games.setInteger(row, "satz_a", 3);
    games.setInteger(row, "satz_b", 1);
    // The standings have no place for player 4, so the whole table switches to start numbers.
    // Player 2's 0:3 against player 3 moves from t[3][1] to t[2][3].
    const groupstage::CrossTable byNr = groupstage::ini_html_tab(standings, games, 4);
    EXPECT_TRUE(byNr.byStartNumber);
    EXPECT_EQ(byNr.t[1][4], 31);
    EXPECT_EQ(byNr.t[4][1], 13);
    EXPECT_EQ(byNr.t[2][3], 3);
    EXPECT_EQ(byNr.tSp[4][0].trimmed(), QStringLiteral("Neu, Nina"));
    EXPECT_EQ(byNr.tP[3].place, QStringLiteral(" 1.")) << "totals go to the start number's row";
    // Player 4 has a name and a result but no standings row, so his place stays empty.
    EXPECT_EQ(byNr.tP[4].place, QString());
}

}  // namespace
