/*
 * Turns a layout name into the printed page for the Top24 variant A draws. Two names go to shared
 * page builders that are given the engine's descriptor; the third page is put together here from
 * title, column heads, bracket and pair draws.
 */
#include "knockout/engine/top24a_layout.h"
#include "knockout/output/layouts/draw_layouts.h"
#include "knockout/top24a/top24a_output_profile.h"

namespace knockout::top24a {

namespace {

using namespace knockout::output::layouts;

// The draw F of sixteen, and the two-player draws under it.
Layout top24a_c16er() {
    Layout l;
    l.name = QStringLiteral("Top24a_c16er");
    l.page = Layout::a4(QPageLayout::Portrait);
    const auto& draws = engine::top24aSystem().draws;
    auto& b = l.title;
    b.height = 277;
    drawTitle(b, l.contentWidth());
    // Heads and bracket share these measures, which keeps each round title over its column.
    const BracketPlace f{
        .x = 0, .y = 20, .numberWidth = 6, .playerWidth = 58, .roundWidth = 31, .unit = 6};
    drawHeads(b, f,
              {QStringLiteral("1.Runde"), QStringLiteral("1/4 Finale"),
               QStringLiteral("1/2 Finale"), QStringLiteral("Finale")});
    // The index counts from 0, so this is the third draw. Its sixteen slots play four rounds (16,
    // 8, 4, 2), matching the four heads.
    drawBracket(b, QStringLiteral("ct48"), 1, draws[2], f);
    // Placed relative to the bracket's computed bottom, so it moves along when the unit or start
    // changes.
    drawPairDrawsRow(b, engine::top24aSystem(), bracketBottom(draws[2], f) + 10);
    return l;
}

}  // namespace

// An unknown name yields nullopt, not an empty page.
std::optional<platform::report::Layout> top24aDrawLayout(const QString& name) {
    if (name == u"Top24a_8-16er") return topEightSixteenPage(name, engine::top24aSystem());
    if (name == u"Top24a_c16er") return top24a_c16er();
    if (name == u"Top24a_4_2er") return topPlacementPage(name, engine::top24aSystem());
    return std::nullopt;
}

}  // namespace knockout::top24a
