#include "knockout/top24a/top24a_output_profile.h"

#include <array>

#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/place_caption.h"
#include "knockout/output/profile_parts.h"
#include "knockout/output/sheet_code.h"
#include "knockout/top24a/top24a_tables.h"

namespace knockout::top24a {

namespace {

using output::PartOf;
using output::XlsxItem;

output::PrintProfile print() {
    output::PrintProfile p;
    p.arrays = output::topPrintArrays(16);
    p.parts = {PartOf::Shown};
    p.captions = [](const output::Shown& shown) {
        // Places 9-12 after 13-16, as the layouts read them.
        constexpr int kPlaces[] = {1, 3, 5, 7, 13, 15, 9, 11, 17, 19, 21, 23};
        std::vector<std::pair<int, QString>> out;
        for (int k = 0; k < 12; ++k) out.emplace_back(k + 1, output::placeCaption(kPlaces[k]));
        out.emplace_back(20, QString());
        out.emplace_back(21, output::sexWord(shown.second()));
        return out;
    };
    p.values = [](const output::Shown& shown) {
        return output::topPrintValues(QStringLiteral("TOP 24"), shown);
    };
    p.steps =
        output::topPrintSteps({QStringLiteral("Top24a_8-16er"), QStringLiteral("Top24a_c16er"),
                               QStringLiteral("Top24a_4_2er")});
    p.layout = top24aDrawLayout;
    return p;
}

// The draws R, S and F, each with the two-player draw of its semifinal losers; then the three
// four-player draws, each with the two-player draw beside it. Every caption is read from the
// row that decides the places.
output::HtmlProfile html() {
    output::HtmlProfile h;
    h.title = [](const output::Shown& s) { return output::sexWord(s.second()); };
    h.headline = [](const output::Shown&) { return QStringLiteral("TOP 24"); };
    h.fileName = [](const output::Shown& s) {
        return QStringLiteral("Top24__") + output::sexWord(s.second());
    };
    h.sections = {output::topHtmlSection(engine::top24aSystem(), PartOf::Shown,
                                         [](int) { return QStringLiteral("<TR><TD>"); })};
    h.headOnlyWhenEmpty = true;
    return h;
}

output::XlsxProfile xlsx() {
    output::XlsxProfile x;
    x.title = [](const output::Shown& s) {
        return QStringLiteral("TOP 24   (") + output::sexWord(s.second()) + u')';
    };
    x.fileName = [](const output::Shown& s) {
        return QStringLiteral("Top24a__") + output::sexWord(s.second()) + QStringLiteral(".xlsx");
    };
    x.lastRow = 104;
    x.parts = {PartOf::Shown};
    for (const auto& [d3, header] : {std::pair{1, 2}, {2, 15}, {3, 36}})
        x.items.push_back({.kind = XlsxItem::Kind::Draw, .d3 = d3, .row = header});
    // The captions in the order they are written, each read from the deciding row, so that it
    // names the places that row gives; the placement draw below or beside it from its first row
    // (0: the caption of a main draw).
    struct Place {
        int d3, row, col;
        bool centred;
        int drawRow;
    };
    constexpr Place kPlaces[] = {
        {1, 4, 5, false, 0},    {2, 25, 5, true, 0},    {3, 45, 5, true, 0},
        {7, 10, 7, false, 11},  {8, 30, 7, false, 31},  {9, 51, 7, false, 52},
        {4, 70, 5, false, 70},  {5, 81, 5, false, 81},  {6, 92, 5, false, 92},
        {10, 74, 7, false, 75}, {11, 85, 7, false, 86}, {12, 96, 7, false, 97},
    };
    for (const Place& p : kPlaces)
        x.items.push_back(
            {.kind = XlsxItem::Kind::Place,
             .d3 = p.d3,
             .row = p.row,
             .col = p.col,
             .drawRow = p.drawRow,
             .align = p.centred ? platform::Align::Center : platform::Align::General});
    return x;
}

}  // namespace

QString top24aRoundText(const output::SheetPair& p) {
    const engine::DrawDef& d = *p.match.draw;
    const bool final = p.match.matchSetz == d.finalSetz();
    // A final, and the one match of a two-player draw, is named by the places it decides.
    if (final) return output::placeCaption(d.finalPlace);
    if (d.letter != 'P') {
        if (p.match.side == engine::Side::Player) return QStringLiteral("Runde 1");
        return QStringLiteral("Runde %1").arg(engine::mal(p.match.matchSetz));
    }
    // The first round of the four-player draws: places 21-24 are played a round earlier than
    // 9-12 and 17-20.
    return d.finalPlace == 21 ? QStringLiteral("Runde 2") : QStringLiteral("Runde 3");
}

QString top24aGroupText(const engine::PartitionRef& part) {
    return part.def->d1 == 'D' ? QStringLiteral("TOP24w") : QStringLiteral("TOP24m");
}

output::SheetSystem top24aSheetSystem(const engine::PartitionRef& part) {
    output::SheetSystem s;
    s.layout = part.layout;
    s.gruppe = top24aGroupText(part);
    s.roundText = top24aRoundText;
    s.code = [](int a, int b, const store::Table& t, int row) {
        return output::topRowCode(u'K', a, b, t, row);
    };
    return s;
}

const output::OutputProfile& top24aOutputs() {
    static const output::OutputProfile p = [] {
        output::OutputProfile o;
        o.layout = &engine::top24aSystem();
        o.players.file = QLatin1String(kTop24aSpieler);
        o.sheets.system = [](const engine::PartitionRef& part, const QString&, bool) {
            return top24aSheetSystem(part);
        };
        o.sheets.record = &engine::top48ZettelRecord();
        o.print = print();
        o.html = html();
        o.xlsx = xlsx();
        return o;
    }();
    return p;
}

}  // namespace knockout::top24a
