#include "knockout/engine/sixteen_draws.h"
#include "knockout/output/draw_print_data.h"
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::output::layouts {

namespace {

using platform::report::Context;

const engine::DrawDef& draw(int d3) {
    for (const engine::DrawDef& d : engine::sixteen::kDraws)
        if (d.d3 == d3) return d;
    return engine::sixteen::kDraws[0];
}

// One page: the 16-slot draw on the left, the placement draws on the right; the title names the
// sex where pt48 row 11 holds it, the draw (pt48 row 12), and the page (pt48 row 9 or 10).
Layout page(const QString& name, const QString& array, int mainD3, int pageRow,
            std::initializer_list<std::pair<int, int>> placements) {
    Layout l;
    l.name = name;
    l.page = Layout::a4(QPageLayout::Landscape);
    auto& b = l.title;
    b.height = 190;
    const QString pt48 = QStringLiteral("pt48");
    b.formula({0, 0, l.contentWidth(), 8},
              [pt48, pageRow](const Context& c) {
                  // The captions of pt48 rows 11 (the sex) and 12 (the draw), where set.
                  QString title = c.value(QStringLiteral("ueschr0")).toString();
                  for (const int row : {11, 12, pageRow}) {
                      const QString part = c.value(printValueName(pt48, row, 4)).toString();
                      if (!part.isEmpty() || row == pageRow) title += QStringLiteral("   ") + part;
                  }
                  return title;
              })
        .named(QStringLiteral("title"))
        .withFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    // A draw whose players all come from elsewhere (the consolation) has no first round: its
    // entries, printed with club and district, take the room of the player column.
    const bool ownPlayers = int(draw(mainD3).blockedPlayerSetz.size()) < draw(mainD3).size;
    const BracketPlace main =
        ownPlayers
            ? BracketPlace{.x = 0,
                           .y = 16,
                           .numberWidth = 7,
                           .playerWidth = 60,
                           .roundWidth = 26,
                           .unit = 5}
            : BracketPlace{
                  .x = 0, .y = 16, .playerWidth = 0, .roundWidth = 26, .entryWidth = 67, .unit = 5};
    drawHeads(b, main,
              {ownPlayers ? QStringLiteral("1.Runde") : QString(), QStringLiteral("1/4 Finale"),
               QStringLiteral("1/2 Finale"), QStringLiteral("Finale"), QString()});
    drawBracket(b, array, 1, draw(mainD3), main);
    qreal y = 16;
    for (const auto& [d3, firstRow] : placements) {
        const engine::DrawDef& d = draw(d3);
        // Right of the draw of sixteen, its last column at the right margin.
        const BracketPlace p{.x = 174, .y = y, .playerWidth = 51, .roundWidth = 26, .unit = 5};
        drawBracket(b, pt48, firstRow, d, p);
        y = bracketBottom(d, p) + 8;
    }
    return l;
}

}  // namespace

Layout top24_16_4_P1_8() {
    return page(QStringLiteral("Top24_16_4_P1-8"), QStringLiteral("at48"), 1, 9,
                {{7, 9}, {4, 1}, {9, 11}});
}

Layout top24_16_4_P9_16() {
    return page(QStringLiteral("Top24_16_4_P9-16"), QStringLiteral("bt48"), 2, 10,
                {{8, 13}, {5, 5}, {10, 15}});
}

std::optional<Layout> top24_16_4Layout(const QString& name) {
    if (name == u"Top24_16_4_P1-8") return top24_16_4_P1_8();
    if (name == u"Top24_16_4_P9-16") return top24_16_4_P9_16();
    return std::nullopt;
}

}  // namespace knockout::output::layouts
