#include <QFont>

#include "knockout/eight/ko8_output_profile.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/output/draw_rows.h"
#include "knockout/output/layouts/draw_layouts.h"

namespace knockout::eight {

using output::layouts::BracketPlace;
using platform::report::Context;
using platform::report::Layout;

// One landscape page: the title, then per half its caption, the draw of eight on the left and
// the placement matches for places 3/4, 5-8 and 7/8 on the right; the consolation half under
// the main one.
Layout hpt8_Tro8_P1_8() {
    namespace ol = output::layouts;
    const engine::SystemLayout& L = engine::ko8System();
    Layout l;
    l.name = QStringLiteral("Hpt8_Tro8_P1-8");
    l.page = Layout::a4(QPageLayout::Landscape);
    auto& b = l.title;
    b.height = 190;
    b.formula({0, 0, l.contentWidth(), 8},
              [](const Context& c) { return c.value(QStringLiteral("ueschr0")).toString(); })
        .named(QStringLiteral("title"))
        .withFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));

    struct Half {
        const char* caption;
        qreal top;
        int firstRow;
    };
    for (const Half& h : {Half{"HAUPTRUNDE", 10, 1}, Half{"TROSTRUNDE", 100, 9}}) {
        b.text({0, h.top, 80, 6}, QString::fromLatin1(h.caption))
            .withFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
        const BracketPlace main{.x = 0,
                                .y = h.top + 14,
                                .numberWidth = 6,
                                .playerWidth = 62,
                                .roundWidth = 32,
                                .unit = 4.5};
        ol::drawHeads(
            b, main,
            {QStringLiteral("1.Runde"), QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
        ol::drawBracket(b, QStringLiteral("at48"), h.firstRow, output::drawOf(L, 1), main);
        // pt48: the rows of places 5-8, then 3/4, then 7/8.
        struct Part {
            int d3, row;
            qreal y;
        };
        for (const Part& p : {Part{7, 4, 4}, Part{4, 0, 26}, Part{8, 6, 66}}) {
            const BracketPlace at{
                .x = 175, .y = h.top + p.y, .playerWidth = 44, .roundWidth = 28, .unit = 4.5};
            ol::drawBracket(b, QStringLiteral("pt48"), h.firstRow + p.row, output::drawOf(L, p.d3),
                            at);
        }
    }
    return l;
}

}  // namespace knockout::eight
