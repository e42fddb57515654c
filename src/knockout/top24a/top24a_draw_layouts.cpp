#include "knockout/engine/top24a_layout.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/top24a/top24a_print.h"

namespace knockout::top24a {

namespace {

using namespace knockout::output::layouts;

const QString kFinale = QStringLiteral("Finale");

// The two-player draws of places 3/4, 7/8 and 11/12 side by side from the given height.
void semifinalLosers(Band& b, qreal top) {
    const auto& draws = engine::top24aSystem().draws;
    for (int k = 0; k < 3; ++k) {
        const BracketPlace p{
            .x = k * 64.0, .y = top, .playerWidth = 34, .roundWidth = 28, .unit = 4.5};
        drawBracket(b, QStringLiteral("pt48"), 13 + 2 * k, draws[6 + k], p);
    }
}

void sixteen(Band& b, const QString& array, const engine::DrawDef& d, const BracketPlace& at) {
    drawHeads(b, at,
              {QStringLiteral("1.Runde"), QStringLiteral("1/4 Finale"),
               QStringLiteral("1/2 Finale"), kFinale});
    drawBracket(b, array, 1, d, at);
}

// The draw R of eight above the draw S of sixteen, and the two-player draws under them.
Layout top24a_8_16er() {
    Layout l;
    l.name = QStringLiteral("Top24a_8-16er");
    l.page = Layout::a4(QPageLayout::Portrait);
    const auto& draws = engine::top24aSystem().draws;
    auto& b = l.title;
    b.height = 277;
    drawTitle(b, l.contentWidth());
    const BracketPlace r{
        .x = 0, .y = 20, .numberWidth = 6, .playerWidth = 58, .roundWidth = 31, .unit = 4.5};
    drawHeads(b, r, {QStringLiteral("1.Runde"), QStringLiteral("1/2 Finale"), kFinale});
    drawBracket(b, QStringLiteral("at48"), 1, draws[0], r);
    BracketPlace s = r;
    s.y = bracketBottom(draws[0], r) + 12;
    sixteen(b, QStringLiteral("bt48"), draws[1], s);
    semifinalLosers(b, bracketBottom(draws[1], s) + 6);
    return l;
}

// The draw F of sixteen, and the two-player draws under it.
Layout top24a_c16er() {
    Layout l;
    l.name = QStringLiteral("Top24a_c16er");
    l.page = Layout::a4(QPageLayout::Portrait);
    const auto& draws = engine::top24aSystem().draws;
    auto& b = l.title;
    b.height = 277;
    drawTitle(b, l.contentWidth());
    const BracketPlace f{
        .x = 0, .y = 20, .numberWidth = 6, .playerWidth = 58, .roundWidth = 31, .unit = 6};
    sixteen(b, QStringLiteral("ct48"), draws[2], f);
    semifinalLosers(b, bracketBottom(draws[2], f) + 10);
    return l;
}

// The three four-player draws on the left, the six two-player draws on the right.
Layout top24a_4_2er() {
    Layout l;
    l.name = QStringLiteral("Top24a_4_2er");
    l.page = Layout::a4(QPageLayout::Landscape);
    const auto& draws = engine::top24aSystem().draws;
    auto& b = l.title;
    b.height = 190;
    drawTitle(b, l.contentWidth());
    for (int k = 0; k < 3; ++k) {
        const BracketPlace p{
            .x = 0, .y = 20 + k * 56.0, .playerWidth = 62, .roundWidth = 34, .unit = 5};
        drawHeads(b, p, {QString(), QStringLiteral("1/2 Finale"), kFinale});
        drawBracket(b, QStringLiteral("pt48"), 1 + 4 * k, draws[3 + k], p);
    }
    for (int k = 0; k < 6; ++k) {
        const BracketPlace p{
            .x = 160, .y = 16 + k * 28.5, .playerWidth = 44, .roundWidth = 36, .unit = 5};
        drawBracket(b, QStringLiteral("pt48"), 13 + 2 * k, draws[6 + k], p);
    }
    return l;
}

}  // namespace

std::optional<platform::report::Layout> top24aDrawLayout(const QString& name) {
    if (name == u"Top24a_8-16er") return top24a_8_16er();
    if (name == u"Top24a_c16er") return top24a_c16er();
    if (name == u"Top24a_4_2er") return top24a_4_2er();
    return std::nullopt;
}

}  // namespace knockout::top24a
