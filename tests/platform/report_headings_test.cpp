#include <gtest/gtest.h>

#include "platform/report_engine.h"
#include "platform/report_headings.h"
#include "support/qt_print.h"

using namespace platform::report;

namespace {

// A4 portrait, margins 10 mm: the bands start at x = 10 and run 190 mm wide; the page header
// starts at y = 10.
constexpr qreal kLeft = 10;
constexpr qreal kTop = 10;

std::vector<const PageItem*> lines(const Page& page) {
    std::vector<const PageItem*> out;
    for (const PageItem& i : page.items) {
        if (i.kind == ElementKind::Line) out.push_back(&i);
    }
    return out;
}

Document headedPages(const PageHeading& heading, int rows) {
    Layout l;
    l.name = QStringLiteral("Liste");
    l.font = QFont(QStringLiteral("Arial"), 9);
    l.pageHeader.height = 20;
    addPageHeading(l.pageHeader, l.contentWidth(), heading);
    l.detail.height = 10;
    l.detail.field({0, 0, 60, 10}, QStringLiteral("name"));
    MapRows list;
    for (int i = 0; i < rows; ++i) list.append({{QStringLiteral("name"), QString::number(i)}});
    return render(l, list, {{QStringLiteral("XXGRUPPE"), QStringLiteral(" A1  ")}});
}

// The title on the left three quarters, the page count right-aligned on the last quarter, the
// rule across the whole width; on every page.
TEST(ReportHeadings, PageHeadingDrawsTitlePageCountAndRule) {
    const QFont title(QStringLiteral("Arial"), 14, QFont::Bold);
    const QFont small(QStringLiteral("Arial"), 8);
    const Document doc = headedPages(
        {labelledValue(QStringLiteral("Spieleliste  Gruppe: "), QStringLiteral("xxGruppe")), title,
         small, 11},
        40);
    ASSERT_EQ(doc.pageCount(), 2);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const Page& page = doc.pages[static_cast<std::size_t>(p)];
        const PageItem* heading = page.find(QStringLiteral("heading"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text, QStringLiteral("Spieleliste  Gruppe: A1"));
        EXPECT_EQ(heading->rect, QRectF(kLeft, kTop, 142.5, 8));
        EXPECT_EQ(heading->font, title);
        const PageItem* count = page.findText(QStringLiteral("Seite %1 von 2").arg(p + 1));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->rect, QRectF(kLeft + 142.5, kTop, 47.5, 8));
        EXPECT_EQ(count->align, Qt::AlignRight | Qt::AlignVCenter);
        EXPECT_EQ(count->font, small);
        const auto rules = lines(page);
        ASSERT_EQ(rules.size(), 1u);
        EXPECT_EQ(rules[0]->line, QLineF(kLeft, kTop + 11, kLeft + 190, kTop + 11));
        EXPECT_DOUBLE_EQ(rules[0]->penWidth, 0.4);
    }
}

// Without a page font the count takes the layout's; without ruleAt no rule is drawn.
TEST(ReportHeadings, PageHeadingLeavesOutWhatIsNotGiven) {
    const Document doc =
        headedPages({[](const Context&) { return QStringLiteral("Liste"); },
                     QFont(QStringLiteral("Arial"), 13, QFont::Bold), std::nullopt, std::nullopt},
                    1);
    const Page& page = doc.pages.front();
    ASSERT_NE(page.findText(QStringLiteral("Liste")), nullptr);
    const PageItem* count = page.findText(QStringLiteral("Seite 1 von 1"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->font, QFont(QStringLiteral("Arial"), 9));
    EXPECT_TRUE(lines(page).empty());
}

// Each heading at its column in the row asked for, in the given font and alignment, the text
// read as UTF-8; the rule 1 mm below the row when asked for.
TEST(ReportHeadings, ColumnHeadingsStandInTheirColumns) {
    const QFont bold(QStringLiteral("Arial"), 9, QFont::Bold);
    static constexpr ColumnHeading columns[] = {
        {0, 12, "Platz"}, {14, 50, "Name"}, {134, 14, "Sätze", Qt::AlignRight | Qt::AlignVCenter}};
    for (const bool rule : {false, true}) {
        SCOPED_TRACE(rule);
        Layout l;
        l.pageHeader.height = 22;
        addColumnHeadings(l.pageHeader, l.contentWidth(), 12, 6, columns, bold, rule);
        const Document doc = render(l);
        const Page& page = doc.pages.front();
        EXPECT_EQ(page.texts(), (QStringList{QStringLiteral("Platz"), QStringLiteral("Name"),
                                             QStringLiteral("Sätze")}));
        const PageItem* games = page.findText(QStringLiteral("Sätze"));
        ASSERT_NE(games, nullptr);
        EXPECT_EQ(games->rect, QRectF(kLeft + 134, kTop + 12, 14, 6));
        EXPECT_EQ(games->align, Qt::AlignRight | Qt::AlignVCenter);
        EXPECT_EQ(games->font, bold);
        EXPECT_EQ(page.findText(QStringLiteral("Platz"))->align, Qt::AlignLeft | Qt::AlignVCenter);
        const auto rules = lines(page);
        ASSERT_EQ(rules.size(), rule ? 1u : 0u);
        if (rule) {
            EXPECT_EQ(rules[0]->line, QLineF(kLeft, kTop + 19, kLeft + 190, kTop + 19));
        }
    }
}

}  // namespace
