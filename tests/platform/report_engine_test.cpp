/*
 * Renders small layouts into documents and checks what lands on which page, where in millimetres,
 * and with what text and font. A layout is made of bands (title, page header, detail, group header
 * and footer, summary, page footer) that hold named elements, and render() fills them from rows
 * and from values handed in. The tests find the resulting items again by those names. Several
 * helpers build on listLayout(), whose page holds 24 rows of 10 mm, so the page breaks they expect
 * follow from that number.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QFontMetricsF>
#include <QImage>

#include "platform/report_engine.h"
#include "support/qt_print.h"

using namespace platform::report;

namespace {

// A4 portrait, margins 10 mm; page header 20, rows 10, page footer 10 mm: the body runs from
// 30 to 277 mm and holds 24 rows.
Layout listLayout() {
    // 24 rows from 30 mm end at 270; a 25th would end at 280, below the body's end at 277.
    // Changing a height here moves the breaks that many tests below count on.
    Layout l;
    l.name = QStringLiteral("Liste");
    l.pageHeader.height = 20;
    l.pageHeader.value({0, 0, 120, 8}, QStringLiteral("ueschr0")).named(QStringLiteral("kopf"));
    l.detail.height = 10;
    l.detail.field({0, 0, 60, 10}, QStringLiteral("name")).named(QStringLiteral("name"));
    l.detail.field({60, 0, 40, 10}, QStringLiteral("verein")).named(QStringLiteral("verein"));
    l.pageFooter.height = 10;
    l.pageFooter.formula({150, 0, 40, 10}, pageOfPages())
        .named(QStringLiteral("seite"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QString playerName(int i) {
    return QStringLiteral("Spieler %1").arg(i, 2, 10, QChar(u'0'));
}

MapRows players(int n) {
    // The names are written NAME and Verein while the layout asks for name and verein, so the
    // lookup has to ignore case.
    MapRows rows;
    for (int i = 0; i < n; ++i) {
        // Names as they come from the table: blank-padded to the field width.
        rows.append({{QStringLiteral("NAME"), playerName(i).leftJustified(20)},
                     {QStringLiteral("Verein"), QStringLiteral("TTC")}});
    }
    return rows;
}

// The pointers lead into page.items and are good only as long as that page lives unchanged. They
// come in the order in which the items lie on the page.
std::vector<const PageItem*> named(const Page& page, const QString& name) {
    std::vector<const PageItem*> out;
    for (const PageItem& i : page.items) {
        if (i.name == name) out.push_back(&i);
    }
    return out;
}

QStringList namesOn(const Page& page) {
    QStringList out;
    for (const PageItem* i : named(page, QStringLiteral("name"))) out.append(i->text);
    return out;
}

// Blanks on both sides: the printed heading keeps the leading one and loses the trailing one.
const QVariantMap kHeading{{QStringLiteral("ueschr0"), QStringLiteral(" Stadtmeisterschaft ")}};

TEST(ReportEngine, RowsFlowOverPagesWithPageNumbers) {
    struct Case {
        int rows;
        std::vector<int> perPage;
    };
    // No rows still give one page with its header and footer. 24 rows fill a page exactly and must
    // not open a second one; the 25th does.
    const Case cases[] = {{0, {0}}, {1, {1}}, {24, {24}}, {25, {24, 1}}, {49, {24, 24, 1}}};
    for (const Case& c : cases) {
        const Document doc = render(listLayout(), players(c.rows), kHeading);
        ASSERT_EQ(doc.pageCount(), static_cast<int>(c.perPage.size())) << c.rows << " rows";
        // Runs on over the page breaks, so a row lost or printed twice at a break shows up as a
        // wrong name.
        int next = 0;
        for (int p = 0; p < doc.pageCount(); ++p) {
            const Page& page = doc.pages[p];
            QStringList expected;
            for (int i = 0; i < c.perPage[p]; ++i) expected.append(playerName(next++));
            EXPECT_EQ(namesOn(page), expected) << c.rows << " rows, page " << p + 1;
            ASSERT_NE(page.find(QStringLiteral("seite")), nullptr);
            EXPECT_EQ(page.find(QStringLiteral("seite"))->text,
                      QStringLiteral("Seite %1 von %2").arg(p + 1).arg(doc.pageCount()));
            ASSERT_NE(page.find(QStringLiteral("kopf")), nullptr);
            EXPECT_EQ(page.find(QStringLiteral("kopf"))->text,
                      QStringLiteral(" Stadtmeisterschaft"));
        }
    }
}

TEST(ReportEngine, ItemsSitOnThePaperInMillimetres) {
    const Document doc = render(listLayout(), players(25), kHeading);
    const auto first = named(doc.pages[0], QStringLiteral("verein"));
    ASSERT_EQ(first.size(), 24u);
    // Element positions are relative to the band and the margin: 10 + 60 gives 70 across, margin
    // 10 + page header 20 gives 30 down. Row 23 then starts at 30 + 23 * 10 = 260.
    EXPECT_EQ(first[0]->rect, QRectF(70, 30, 40, 10));
    EXPECT_EQ(first[23]->rect, QRectF(70, 260, 40, 10));
    EXPECT_EQ(named(doc.pages[1], QStringLiteral("verein"))[0]->rect, QRectF(70, 30, 40, 10));
    EXPECT_EQ(doc.pages[1].find(QStringLiteral("kopf"))->rect, QRectF(10, 10, 120, 8));
    // The page footer stands at the foot of the page however few rows there are: 297 - 10 margin -
    // 10 height = 277.
    EXPECT_EQ(doc.pages[1].find(QStringLiteral("seite"))->rect, QRectF(160, 277, 40, 10));
    EXPECT_EQ(doc.paperSize(), QSizeF(210, 297));
    EXPECT_EQ(doc.name, QStringLiteral("Liste"));
}

// Age classes A (2 rows), B (3), C (1), each with a header and a footer counting its rows.
Layout groupedLayout() {
    Layout l = listLayout();
    Group g;
    // A new group begins where this text differs from that of the row before, so rows of one class
    // have to come one after another.
    g.key = [](const Context& c) { return c.text(QStringLiteral("ak")); };
    g.header.height = 10;
    g.header.formula({0, 0, 100, 10}, [](const Context& c) {
        return QStringLiteral("Altersklasse: ") + c.text(QStringLiteral("ak"));
    });
    g.footer.height = 10;
    g.footer.formula({0, 0, 100, 10}, [](const Context& c) {
        // The range belongs to the group being closed and leaves out its end: class B has rows 2
        // to 4, so 5 - 2 = 3.
        return QStringLiteral("%1 Teilnehmer").arg(c.groupEnd() - c.groupBegin());
    });
    l.groups.push_back(g);
    l.summary.height = 10;
    // In the summary the same two calls span all rows, so six rows give 6 and not the size of the
    // last group.
    l.summary.formula({0, 0, 100, 10}, [](const Context& c) {
        return QStringLiteral("Gesamt: %1").arg(c.groupEnd() - c.groupBegin());
    });
    return l;
}

MapRows ageClassRows(const QStringList& classes) {
    MapRows rows;
    int i = 0;
    // The numbers in the names run on from class to class, so a name tells the row's place in the
    // whole list.
    for (const QString& ak : classes) {
        rows.append({{QStringLiteral("name"), playerName(i++)}, {QStringLiteral("ak"), ak}});
    }
    return rows;
}

// Leaves out the page header and footer and whatever is not text, so the tests can compare the
// body as a plain sequence from top to bottom.
QStringList bodyTexts(const Page& page) {
    QStringList out;
    for (const PageItem& i : page.items) {
        if (i.kind == ElementKind::Text && i.name != QStringLiteral("kopf") &&
            i.name != QStringLiteral("seite")) {
            out.append(i.text);
        }
    }
    return out;
}

TEST(ReportEngine, GroupsFrameTheirRows) {
    const Document doc =
        render(groupedLayout(), ageClassRows({"A", "A", "B", "B", "B", "C"}), kHeading);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(
        bodyTexts(doc.pages[0]),
        QStringList({"Altersklasse: A", "Spieler 00", "Spieler 01", "2 Teilnehmer",
                     "Altersklasse: B", "Spieler 02", "Spieler 03", "Spieler 04", "3 Teilnehmer",
                     "Altersklasse: C", "Spieler 05", "1 Teilnehmer", "Gesamt: 6"}));
}

TEST(ReportEngine, NestedGroupsRestartWhenAnOuterKeyChanges) {
    Layout l = listLayout();
    // The order of the list is the order of nesting: ak is the outer group, gruppe the inner one.
    for (const char* field : {"ak", "gruppe"}) {
        Group g;
        const QString f = QString::fromLatin1(field);
        // The name is captured by value because the key is called in render(), after this turn of
        // the loop has ended.
        g.key = [f](const Context& c) { return c.text(f); };
        g.header.height = 10;
        g.header.field({0, 0, 50, 10}, f);
        l.groups.push_back(g);
    }
    MapRows rows;
    // The third and fourth rows share the inner key 2, but the outer key changes between them. The
    // inner header must therefore appear again under B.
    const char* data[][2] = {{"A", "1"}, {"A", "1"}, {"A", "2"}, {"B", "2"}};
    for (const auto& d : data) {
        rows.append({{QStringLiteral("ak"), QString::fromLatin1(d[0])},
                     {QStringLiteral("gruppe"), QString::fromLatin1(d[1])},
                     {QStringLiteral("name"), QStringLiteral("x")}});
    }
    const Document doc = render(l, rows);
    EXPECT_EQ(bodyTexts(doc.pages[0]), QStringList({"A", "1", "x", "x", "2", "x", "B", "2", "x"}));
}

TEST(ReportEngine, GroupOnANewPage) {
    Layout l = groupedLayout();
    l.groups[0].newPage = true;
    const Document doc = render(l, ageClassRows({"A", "A", "B", "B", "B", "C"}), kHeading);
    // Three classes give three pages: the first group does not leave an empty page in front of it,
    // and the summary follows the last group without a page of its own.
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(bodyTexts(doc.pages[0]),
              QStringList({"Altersklasse: A", "Spieler 00", "Spieler 01", "2 Teilnehmer"}));
    EXPECT_EQ(bodyTexts(doc.pages[2]),
              QStringList({"Altersklasse: C", "Spieler 05", "1 Teilnehmer", "Gesamt: 6"}));
    EXPECT_EQ(doc.pages[2].find(QStringLiteral("seite"))->text, QStringLiteral("Seite 3 von 3"));
}

TEST(ReportEngine, GroupHeaderAgainOnTheNextPage) {
    Layout l = groupedLayout();
    l.groups[0].repeatHeader = true;
    QStringList classes;
    for (int i = 0; i < 30; ++i) classes.append(QStringLiteral("A"));
    const Document doc = render(l, ageClassRows(classes), kHeading);
    ASSERT_EQ(doc.pageCount(), 2);
    // Page 1: header and 23 rows; page 2: header again, the other 7 rows, footer, summary.
    const QStringList second = bodyTexts(doc.pages[1]);
    ASSERT_EQ(second.size(), 10);
    EXPECT_EQ(second.first(), QStringLiteral("Altersklasse: A"));
    EXPECT_EQ(second[1], QStringLiteral("Spieler 23"));
    // The footer counts the whole group of 30, not just the 7 rows that stand on this page.
    EXPECT_EQ(second[8], QStringLiteral("30 Teilnehmer"));
}

TEST(ReportEngine, GroupHeaderNeverStaysAloneAtTheFootOfAPage) {
    // Header and 22 rows end at 260 mm: the next header would fit (to 270), its first row
    // would not (to 280, the body ends at 277), so both go to the next page.
    QStringList classes;
    for (int i = 0; i < 22; ++i) classes.append(QStringLiteral("A"));
    classes.append(QStringLiteral("B"));
    Layout l = groupedLayout();
    // A footer of 10 mm would end class A at 270, and then the next header would not fit either
    // and would move by itself. Only without it does the rule about header and first row come into
    // play. A band of height 0 prints nothing.
    l.groups[0].footer.height = 0;
    const Document doc = render(l, ageClassRows(classes), kHeading);
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(bodyTexts(doc.pages[0]).last(), QStringLiteral("Spieler 21"));
    EXPECT_EQ(bodyTexts(doc.pages[1]).first(), QStringLiteral("Altersklasse: B"));
}

TEST(ReportEngine, LabelsGoAcrossThenDown) {
    // Umpire sheets: two columns of five on an A4 page without page bands.
    Layout l;
    l.columns = 2;
    l.columnGap = 4;
    // Five of these heights fill the body from 10 to 287 mm exactly, so rounding must not push the
    // fifth line onto the next page.
    l.detail.height = 277.0 / 5;
    // columnWidth() depends on the number of columns and the gap, so both have to be set before it
    // is asked.
    l.detail.box({0, 0, l.columnWidth(), l.detail.height}).named(QStringLiteral("rahmen"));
    l.detail.field({2, 2, 60, 8}, QStringLiteral("name")).named(QStringLiteral("name"));
    l.summary.height = 10;
    l.summary.text({0, 0, 50, 10}, QStringLiteral("Ende")).named(QStringLiteral("ende"));
    // The paper's 210 mm less two margins of 10 and the gap of 4 leave 186, half of which is 93.
    EXPECT_DOUBLE_EQ(l.columnWidth(), 93);

    const Document doc = render(l, players(23));
    // Ten labels to a page: 23 give 10, 10 and 3. The three on the last page fill one line and
    // start a second.
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(named(doc.pages[0], QStringLiteral("rahmen")).size(), 10u);
    EXPECT_EQ(namesOn(doc.pages[2]), QStringList({"Spieler 20", "Spieler 21", "Spieler 22"}));
    const auto boxes = named(doc.pages[2], QStringLiteral("rahmen"));
    EXPECT_EQ(boxes[0]->rect.topLeft(), QPointF(10, 10));
    EXPECT_EQ(boxes[1]->rect.topLeft(), QPointF(10 + 93 + 4, 10));
    EXPECT_DOUBLE_EQ(boxes[2]->rect.left(), 10);
    EXPECT_DOUBLE_EQ(boxes[2]->rect.top(), 10 + 277.0 / 5);
    // The summary starts below the last line of labels.
    EXPECT_DOUBLE_EQ(doc.pages[2].find(QStringLiteral("ende"))->rect.top(), 10 + 2 * 277.0 / 5);
}

TEST(ReportEngine, ElementsPrintOnlyWhenTheyHaveSomethingToShow) {
    Layout l;
    l.detail.height = 10;
    l.detail.text({0, 0, 20, 10}, QStringLiteral("gesperrt"))
        .named(QStringLiteral("sperr"))
        .printWhen([](const Context& c) { return c.field(QStringLiteral("sperr")).toBool(); });
    l.detail.field({20, 0, 40, 10}, QStringLiteral("bezirk")).named(QStringLiteral("bezirk"));
    // A barcode image only for rows that carry a code.
    l.detail
        .image({60, 0, 40, 10},
               [](const Context& c) {
                   // An image that is null puts no item on the page, not even an empty frame.
                   if (c.text(QStringLiteral("barcode")).isEmpty()) return QImage();
                   QImage code(40, 10, QImage::Format_Mono);
                   code.fill(0);
                   return code;
               })
        .named(QStringLiteral("code"));
    // The first and third rows print the lock text. Only the first has a district to show, as the
    // second has nothing but blanks and the third lacks the field. Only the second has a code.
    const MapRows rows{{{"sperr", true}, {"bezirk", "Nord "}},
                       {{"sperr", false}, {"bezirk", "     "}, {"barcode", "A-BC"}},
                       {{"sperr", true}}};
    // The page is copied out of the temporary document, so the item pointers taken below stay good
    // after the document is gone.
    const Page page = render(l, rows).pages[0];
    EXPECT_EQ(named(page, QStringLiteral("sperr")).size(), 2u);
    EXPECT_EQ(named(page, QStringLiteral("bezirk")).size(), 1u);
    const auto codes = named(page, QStringLiteral("code"));
    ASSERT_EQ(codes.size(), 1u);
    // The code belongs to the second row, so it stands at margin 10 + one row of 10 = 20 mm, and
    // at 10 + 60 = 70 across.
    EXPECT_EQ(codes[0]->rect, QRectF(70, 20, 40, 10));
    EXPECT_EQ(codes[0]->image.size(), QSize(40, 10));
    EXPECT_EQ(page.texts(), QStringList({"gesperrt", "Nord", "gesperrt"}));
}

TEST(ReportEngine, SymbolFontTextIsDrawnAsUnicodeInATextFont) {
    Layout l;
    l.detail.height = 5;
    // In Wingdings this character is drawn as an arrow to the right. The engine has to swap both
    // the character and the font: in Arial alone the letter would appear, and with Wingdings
    // missing the arrow would be lost.
    l.detail.text({0, 0, 5, 5}, QStringLiteral("è"))
        .named(QStringLiteral("pfeil"))
        .withFont(QFont(QStringLiteral("Wingdings"), 9));
    l.detail.field({5, 0, 50, 5}, QStringLiteral("name")).named(QStringLiteral("name"));
    const Page page = render(l, players(1)).pages[0];
    const PageItem* arrow = page.find(QStringLiteral("pfeil"));
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->text, QStringLiteral("→"));
    EXPECT_EQ(arrow->font.family(), QStringLiteral("Arial"));
    // The size set on the element survives the change of font; the name below has no font of its
    // own and gets Arial 10.
    EXPECT_EQ(arrow->font.pointSize(), 9);
    const PageItem* name = page.find(QStringLiteral("name"));
    EXPECT_EQ(name->font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(name->font.pointSize(), 10);
}

// A line wider than its element is cut at the element's edge, unless the element asks to be set
// smaller: then it is drawn in a font in which it fits, and a line that fits keeps its font.
TEST(ReportEngine, ShrunkTextFitsItsElement) {
    struct Case {
        const char* text;
        bool shrink;
        bool smaller;
    };
    // The first and last cases share one text. With shrinking it gets a smaller font, without it
    // the 7 points stay although the line is too wide.
    const Case cases[] = {
        {"Möwenberg-Waldheim Max,TTC Würm-Möhne (Mü-Wo)", true, true},
        {"MÖWENBERG-WALDHEIM MAX", true, true},
        {"Nur Name", true, false},
        {"Möwenberg-Waldheim Max,TTC Würm-Möhne (Mü-Wo)", false, false},
    };
    // A one-pixel image serves only as a device of 300 dots per inch for measuring text. Qt wants
    // dots per metre, and an inch is 0.0254 m, which gives 11811.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(300 / 0.0254));
    device.setDotsPerMeterY(qRound(300 / 0.0254));
    for (const Case& c : cases) {
        Layout l;
        l.detail.height = 5;
        Element& e =
            l.detail.text({0, 0, 30, 5}, QString::fromUtf8(c.text)).named(QStringLiteral("t"));
        e.withFont(QFont(QStringLiteral("Arial"), 7));
        if (c.shrink) e.shrunkToFit();
        const Document doc = render(l, players(1));
        const PageItem* t = doc.pages[0].find(QStringLiteral("t"));
        ASSERT_NE(t, nullptr) << c.text;
        // The item carries the whole text in all cases; the cut at the edge is not made in the
        // string.
        EXPECT_EQ(t->text, QString::fromUtf8(c.text));
        EXPECT_EQ(t->font.pointSizeF() < 7, c.smaller) << c.text << " " << t->font.pointSizeF();
        // Turns pixels at 300 to the inch into millimetres: 300 pixels are 25.4 mm.
        const qreal drawn = QFontMetricsF(t->font, &device).horizontalAdvance(t->text) * 25.4 / 300;
        if (c.shrink) {
            EXPECT_LE(drawn, 30) << c.text;
        }
        if (c.smaller) {
            // Together with the limit of 30 this leaves a shrunk line between 25 and 30 mm, so a
            // font that is far too small fails as well.
            EXPECT_GT(drawn, 25) << c.text << ": set no smaller than it needs";
        }
    }
}

TEST(ReportEngine, LayoutWithoutRowsPrintsItsValuesOnOnePage) {
    // Draw sheets take everything from values handed in, not from rows.
    Layout l = listLayout();
    l.page = Layout::a4(QPageLayout::Landscape);
    l.title.height = 10;
    l.title.value({0, 0, 100, 10}, QStringLiteral("at48_1_1")).named(QStringLiteral("slot"));
    l.summary.height = 10;
    l.summary.text({0, 0, 100, 10}, QStringLiteral("Ende")).named(QStringLiteral("ende"));
    // This call hands in values and no rows. The names are in capitals here and in small letters
    // in the layout, so values too are found whatever their case.
    const Document doc = render(l, {{QStringLiteral("AT48_1_1"), QStringLiteral("Meier, Max")},
                                    {QStringLiteral("UESCHR0"), QStringLiteral("Turnier")}});
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.paperSize(), QSizeF(297, 210));
    EXPECT_EQ(doc.pages[0].find(QStringLiteral("slot"))->text, QStringLiteral("Meier, Max"));
    EXPECT_EQ(doc.pages[0].find(QStringLiteral("kopf"))->text, QStringLiteral("Turnier"));
    EXPECT_EQ(doc.pages[0].find(QStringLiteral("seite"))->text, QStringLiteral("Seite 1 von 1"));
    EXPECT_TRUE(named(doc.pages[0], QStringLiteral("name")).empty());
    // Title at margin 10 + page header 20 = 30, summary right below it at 40: without rows the
    // detail band takes up no room.
    EXPECT_EQ(doc.pages[0].find(QStringLiteral("slot"))->rect.top(), 30);
    EXPECT_EQ(doc.pages[0].find(QStringLiteral("ende"))->rect.top(), 40);
}

TEST(ReportEngine, BandTallerThanAPageGetsAPageOfItsOwn) {
    Layout l;
    // Taller than the paper's 297 mm, so the band fits on no page. Rendering must place it anyway
    // instead of breaking to new pages without end, and must not leave an empty page before it.
    l.detail.height = 400;
    l.detail.field({0, 0, 50, 10}, QStringLiteral("name")).named(QStringLiteral("name"));
    const Document doc = render(l, players(3));
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(namesOn(doc.pages[2]), QStringList{"Spieler 02"});
}

TEST(ReportEngine, ValuesPrintAsTheTablesWouldShowThem) {
    struct Case {
        QVariant value;
        const char* printed;
    };
    // Trailing blanks are padding and go, leading ones stay because they may align numbers. A
    // double without a fraction loses its decimals, and a null value becomes an empty text.
    const Case cases[] = {
        {QStringLiteral("Meier      "), "Meier"},
        {QStringLiteral("  12"), "  12"},
        {QDate(2026, 3, 7), "07.03.2026"},
        {12, "12"},
        {qlonglong(1234567), "1234567"},
        {2.5, "2.5"},
        {3.0, "3"},
        {QVariant(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable(c.value), QString::fromUtf8(c.printed)) << c.printed;
    }
}

}  // namespace
