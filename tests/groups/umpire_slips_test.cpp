/*
 * Checks the printed umpire slips from sheet arithmetic through to a barcode read off a rendered
 * page. Each document test fills a temporary tournament folder through PrintFolder, opens a
 * session on it and asks umpireSheetDocument for a page description, then inspects the named
 * elements in it. The group tables are shared state: edits made between two calls show up in the
 * next document, and building one with barcodes writes the codes back into the table. The
 * operator's question is passed in as a callable, so no dialog is needed.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "groups/print_jobs.h"
#include "groups/umpire_barcode.h"
#include "groups/umpire_slips.h"
#include "platform/report_painter.h"
#include "print_fixture.h"
#include "store/session.h"

using groups::BarcodeSettings;

namespace {

std::function<bool()> answer(bool skip) {
    return [skip] { return skip; };
}

// The part of a page the element drew, at the resolution the page is rendered in.
QImage cut(const QImage& page, const QRectF& mm, int dpi) {
    // An inch has 25.4 mm, so at 600 dpi one millimetre is about 23.6 pixels.
    const double k = dpi / 25.4;
    // Rounding outwards keeps edge bars whole, and the 40 extra pixels (about 1.7 mm at 600 dpi)
    // leave blank space around the code, which a decoder needs to find its ends.
    const QRect px = QRectF(mm.x() * k, mm.y() * k, mm.width() * k, mm.height() * k)
                         .toAlignedRect()
                         .adjusted(-40, -40, 40, 40);
    return page.copy(px);
}

}  // namespace

TEST(UmpireSlips, SheetsNeededFollowTheSlipsPerSheet) {
    // A partly filled sheet counts as a whole one: 28 games at 8 per sheet fill three and leave 4
    // slips for a fourth. No games need no sheet.
    const struct {
        int games, winning, perSheet, sheets;
    } cases[] = {{28, 3, 8, 4}, {45, 4, 6, 8}, {45, 2, 10, 5}, {45, 5, 6, 8},
                 {0, 3, 8, 0},  {1, 7, 10, 1}, {10, 2, 10, 1}, {11, 2, 10, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.games << " games, " << c.winning << " winning");
        EXPECT_EQ(groups::slipsPerSheet(c.winning), c.perSheet);
        EXPECT_EQ(groups::sheetsFor(c.games, c.winning), c.sheets);
    }
}

// Every slip layout, with and without barcode: the stated count of slips on each A4 sheet,
// each slip naming its group, game and players, and the PDF holding the pages.
TEST(UmpireSlips, EachLayoutPutsItsCountOnAnA4Sheet) {
    PrintFolder p;
    // Everyone meets everyone once: 8 * 7 / 2 = 28.
    p.group(QStringLiteral("A1"), 8);  // 28 games
    store::Session session(p.f.folder());
    for (int winning = 2; winning <= 5; ++winning) {
        for (bool code : {false, true}) {
            SCOPED_TRACE(testing::Message() << winning << " winning, barcode " << code);
            BarcodeSettings b;
            b.on = code;
            const auto doc = groups::umpireSheetDocument(session, QStringLiteral("A1  "), winning,
                                                         b, answer(false));
            ASSERT_TRUE(doc);
            const int per = groups::slipsPerSheet(winning);
            // Full sheets first, then the remainder: with 8 per sheet this gives 8, 8, 8, 4. The
            // parentheses matter, as braces would make a list of two elements.
            std::vector<int> expected(std::size_t(28 / per), per);
            if (28 % per) expected.push_back(28 % per);
            EXPECT_EQ(countPerPage(*doc, QStringLiteral("slip")), expected);
            // The first sheet is full in every layout, since 28 games exceed the largest count of
            // 10.
            EXPECT_EQ(countPerPage(*doc, QStringLiteral("barcode")).front(), code ? per : 0);
            const QSizeF paper = doc->paperSize();
            EXPECT_NEAR(paper.width(), 210, 0.5);
            EXPECT_NEAR(paper.height(), 297, 0.5);
            // Slips must end 10 mm above the paper's lower edge, with 0.1 mm allowed for rounding.
            for (const auto& page : doc->pages)
                for (const auto& item : page.items)
                    EXPECT_LE(item.rect.bottom(), 297 - 9.9) << item.name.toStdString();
            const QStringList games = textsNamed(*doc, QStringLiteral("spiel"));
            ASSERT_EQ(games.size(), 28);
            EXPECT_EQ(games.front(), QStringLiteral("Spiel 1"));
            EXPECT_EQ(games.back(), QStringLiteral("Spiel 28"));
            EXPECT_EQ(textsNamed(*doc, QStringLiteral("gruppe")).front(),
                      QStringLiteral("Gruppe: A1"));
            EXPECT_TRUE(textsNamed(*doc, QStringLiteral("name_a"))
                            .front()
                            .endsWith(QStringLiteral("Spieler 1")));
            EXPECT_EQ(pdfPageCount(*doc, p.f.tmp.path() + QStringLiteral("/slips.pdf")),
                      doc->pageCount());
        }
    }
}

TEST(UmpireSlips, WinningGamesWithoutALayoutPrintNothing) {
    PrintFolder p;
    p.group(QStringLiteral("A1"), 4);
    store::Session session(p.f.folder());
    // Layouts exist for 2 to 5 winning games; these values include both neighbours of that range.
    for (int winning : {0, 1, 6})
        EXPECT_FALSE(
            groups::umpireSheetDocument(session, QStringLiteral("A1"), winning, {}, answer(false)));
}

// Games with results: the question decides whether their slips are left out; without results
// there is no question. Locked games never get a slip.
TEST(UmpireSlips, GamesWithResultsAreLeftOutWhenTheOperatorSaysSo) {
    PrintFolder p;
    p.group(QStringLiteral("B"), 6);       // 15 games
    // Player 6 meets five others, which leaves 10 of the 15 games unlocked.
    p.lockPlayer(QStringLiteral("B"), 6);  // 5 games locked
    store::Session session(p.f.folder());
    int asked = 0;
    // The count is captured by reference so that all callables add to the same one, while skip is
    // copied because the callable outlives this call.
    const auto ask = [&asked](bool skip) {
        return [&asked, skip] {
            ++asked;
            return skip;
        };
    };
    auto slips = [&](bool skip) {
        const auto doc =
            groups::umpireSheetDocument(session, QStringLiteral("B"), 3, {}, ask(skip));
        return textsNamed(*doc, QStringLiteral("spiel")).size();
    };
    EXPECT_EQ(slips(true), 10);
    EXPECT_EQ(asked, 0);
    int played = 0;
    p.edit(QStringLiteral("B"), [&played](store::Table& t, int r) {
        // Only unlocked games are marked, so exactly five of the ten printable slips have results.
        if (!t.isTrue(r, "sperr") && played < 5) {
            t.setInteger(r, u"SÄTZE", 31);
            ++played;
        }
    });
    EXPECT_EQ(slips(true), 5);
    EXPECT_EQ(slips(false), 10);
    // The question comes once per document, not once per game with results.
    EXPECT_EQ(asked, 2);
}

// The slip's barcode read back from the rendered page by an independent decoder gives the
// exact code text, also with the hidden settings changed; the codes are kept in the table.
TEST(UmpireSlips, TheBarcodeOnTheRenderedSlipReadsBackExactly) {
    PrintFolder p;
    p.group(QStringLiteral("M11A"), 4);
    p.group(QStringLiteral("ÄÖ2"), 4);
    store::Session session(p.f.folder());
    const struct {
        QString code;
        int factor, dpi;
    } cases[] = {{QStringLiteral("M11A"), 3, 600},
                 {QStringLiteral("ÄÖ2"), 4, 600},
                 {QStringLiteral("M11A"), 3, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code.toStdString() << " " << c.factor << " " << c.dpi);
        const BarcodeSettings b{.on = true, .factor = c.factor, .dpi = c.dpi};
        const auto doc = groups::umpireSheetDocument(session, c.code, 3, b, answer(false));
        ASSERT_TRUE(doc);
        const auto* item = doc->pages.front().find(QStringLiteral("barcode"));
        ASSERT_NE(item, nullptr);
        // The page is always rendered at this resolution; the dpi of the case goes only into the
        // barcode settings.
        const int dpi = 600;
        const QImage page = platform::report::renderPage(*doc, 0, dpi);
        const QStringList read =
            zbarRead(cut(page, item->rect, dpi), p.f.tmp.path() + QStringLiteral("/slip.png"));
        // The first slip belongs to game 1, so M11A must read back as "kA-B".
        EXPECT_EQ(read, QStringList{groups::umpireSheetCode(c.code, 1)});
        const store::Table t = p.games(c.code);
        EXPECT_EQ(t.trimmed(0, "barcode"), groups::umpireSheetCode(c.code, 1));
        // Four players make six games, so row 5 is the last one; its code shows that the whole
        // table was written, not just the first row.
        EXPECT_EQ(t.trimmed(5, "barcode"), groups::umpireSheetCode(c.code, 6));
    }
}
