/*
 * Checks the cross table of a group from its numbers to the printed page. The first tests work on
 * the pure parts: the layout name for a seat count, and layouts rendered from a hand-filled
 * RasterArrays through rasterValues. The later ones build a group on disk with PrintFolder, change
 * its games through edit, and either ask rasterDocument for the page or let fillResults read the
 * games into the arrays. Page items are looked up by name, such as t_1_4 for row 1 against column
 * 4.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "groups/collective_groups.h"
#include "groups/layouts/report_layouts.h"
#include "groups/print_jobs.h"
#include "groups/raster_arrays.h"
#include "platform/report_engine.h"
#include "print_fixture.h"
#include "store/session.h"

namespace {

// The text an element drew, empty when it drew nothing.
QString drawn(const platform::report::Page& page, const QString& name) {
    // A missing item and an item with empty text both come back as an empty string. Where a test
    // must prove that the cell does not exist at all, it compares page.find with nullptr instead.
    const auto* item = page.find(name);
    return item ? item->text : QString();
}

}  // namespace

// The counts sit on both sides of each step: 4 still fits e04raster, while 5 needs e08raster.
// There is no layout for 18, so it moves up to e20raster, and 0 seats give an empty name.
TEST(Raster, TheSeatCountChoosesTheLayout) {
    const struct {
        int seats;
        const char* layout;
    } cases[] = {{0, ""},           {2, "e04raster"},  {4, "e04raster"},  {5, "e08raster"},
                 {8, "e08raster"},  {9, "e12raster"},  {12, "e12raster"}, {13, "e14raster"},
                 {14, "e14raster"}, {15, "e16raster"}, {16, "e16raster"}, {18, "e20raster"},
                 {20, "e20raster"}};
    for (const auto& c : cases)
        EXPECT_EQ(groups::rasterLayoutName(c.seats), QLatin1String(c.layout)) << c.seats;
}

// Each raster layout draws a cross table of its size on one page, with the names, clubs and
// districts of tSp, the games of t as "a:b" and the totals of tP.
TEST(Raster, EachLayoutShowsTheArraysOnOnePage) {
    const struct {
        platform::report::Layout (*layout)();
        int seats;
    } cases[] = {{groups::layouts::e04raster, 4},  {groups::layouts::e08raster, 8},
                 {groups::layouts::e12raster, 12}, {groups::layouts::e14raster, 14},
                 {groups::layouts::e16raster, 16}, {groups::layouts::e20raster, 20}};
    TempFolder tmp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seats);
        groups::RasterArrays a;
        // tSp counts from zero while game() takes start numbers from 1, so the last seat is index
        // seats - 1. Filling the last seat shows that the layout reaches its full size.
        a.tSp[std::size_t(c.seats - 1)] = {QStringLiteral("Letzter"), QStringLiteral("TTC"),
                                           QStringLiteral("Nord")};
        // A result is packed into two digits, own sets first: 31 is drawn as "3:1". Both
        // directions are entered by hand here, because fillResults is not part of this test.
        a.game(1, c.seats) = 31;
        a.game(c.seats, 1) = 13;
        a.tP[0][5] = QStringLiteral("1.");
        QVariantMap values = groups::rasterValues(a);
        // The group code is added after rasterValues and ends up in the heading as "Gruppe: H1".
        values.insert(QStringLiteral("XXGRUPPE"), QStringLiteral("H1"));
        const auto doc = platform::report::render(c.layout(), values);
        ASSERT_EQ(doc.pageCount(), 1);
        const auto& page = doc.pages.front();
        EXPECT_NE(page.findText(QStringLiteral("Gruppe: H1")), nullptr);
        EXPECT_NE(page.findText(QString::number(c.seats)), nullptr);
        EXPECT_EQ(drawn(page, QStringLiteral("name_%1").arg(c.seats)), QStringLiteral("Letzter"));
        // Club and district share one cell, joined by two blanks.
        EXPECT_EQ(drawn(page, QStringLiteral("club_%1").arg(c.seats)), QStringLiteral("TTC  Nord"));
        EXPECT_EQ(drawn(page, QStringLiteral("t_1_%1").arg(c.seats)), QStringLiteral("3:1"));
        EXPECT_EQ(drawn(page, QStringLiteral("t_%1_1").arg(c.seats)), QStringLiteral("1:3"));
        EXPECT_EQ(page.find(QStringLiteral("t_%1_%1").arg(c.seats)), nullptr);  // the diagonal
        // One row beyond the size must not exist: for 4 seats this looks for t_5_1. Together with
        // the cells found above it pins the table to its size.
        EXPECT_EQ(page.find(QStringLiteral("t_%1_%2").arg(c.seats + 1).arg(1)), nullptr);
        EXPECT_NE(page.findText(QStringLiteral("1.")), nullptr);
        EXPECT_EQ(page.findText(QStringLiteral("0")), nullptr);  // no difference yet
        for (const auto& item : page.items) EXPECT_LE(item.rect.bottom(), 200.1);
        // The PDF is counted separately from the rendered document, so an extra page that appears
        // only on writing is noticed too.
        EXPECT_EQ(pdfPageCount(doc, tmp.path() + QStringLiteral("/raster.pdf")), 1);
    }
}

// Seven players print e08raster with their names by start number; a player whose games are
// all locked has an empty line; a collective group prints no raster.
TEST(Raster, TheBlankRasterOfAGroupNamesItsPlayersOnly) {
    PrintFolder p;
    p.group(QStringLiteral("S7"), 7);
    p.lockPlayer(QStringLiteral("S7"), 3);
    // Gives the games a 3:0 result, so that the empty cell t_1_2 checked below shows results being
    // held back and not merely missing.
    p.edit(QStringLiteral("S7"), [](store::Table& t, int r) {
        t.setInteger(r, u"SÄTZE", 30);
        t.setInteger(r, "satz_a", 3);
    });
    store::Session session(p.f.folder());
    const auto doc = groups::rasterDocument(session, QStringLiteral("S7"), 8);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->name, QStringLiteral("e08raster"));
    const auto& page = doc->pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("name_1")), QStringLiteral("Spieler 1"));
    EXPECT_EQ(drawn(page, QStringLiteral("club_7")), QStringLiteral("Verein 7"));
    EXPECT_EQ(drawn(page, QStringLiteral("name_3")), QString());
    // Seven players on eight seats leave the last line without a name.
    EXPECT_EQ(drawn(page, QStringLiteral("name_8")), QString());
    EXPECT_EQ(drawn(page, QStringLiteral("t_1_2")), QString());  // results stay for the pen

    groups::registerCollectiveGroup(p.f.folder(), QStringLiteral("___1"), 3);
    EXPECT_FALSE(groups::rasterDocument(session, QStringLiteral("___1"), 0));
}

TEST(Raster, ResultsFillBothDirections) {
    PrintFolder p;
    p.group(QStringLiteral("R"), 4);
    p.edit(QStringLiteral("R"), [](store::Table& t, int r) {
        // Only the first game gets a result; the other games stay as the fixture made them.
        if (r == 0) {
            t.setInteger(r, u"SÄTZE", 13);
            t.setInteger(r, "satz_a", 1);
            t.setInteger(r, "satz_b", 3);
        }
    });
    const store::Table t = p.games(QStringLiteral("R"));
    // The start numbers are read from the row instead of being assumed, so the test does not
    // depend on which pairing the schedule puts first.
    const int a = int(t.intOr0(0, "nr_a"));
    const int b = int(t.intOr0(0, "nr_b"));
    groups::RasterArrays arrays;
    groups::fillResults(arrays, t);
    // The stored 13 is seen from nr_a and reads "1:3". The opposite cell must hold the digits
    // swapped, 31, which reads "3:1".
    EXPECT_EQ(groups::matchScore(arrays.game(a, b)), QStringLiteral("1:3"));
    EXPECT_EQ(groups::matchScore(arrays.game(b, a)), QStringLiteral("3:1"));
    // Filling in a game leaves these totals alone: column 2 still reads as zero and column 0 as
    // empty text.
    EXPECT_EQ(arrays.tP[0][2].toInt(), 0);
    EXPECT_EQ(arrays.tP[0][0].toString(), QString());
}
