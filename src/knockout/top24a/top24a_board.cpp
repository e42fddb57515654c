#include "knockout/top24a/top24a_board.h"

#include <algorithm>

#include "knockout/engine/top24a_layout.h"

namespace knockout::top24a {

using top48::DrawBoard;
using top48::DrawPlacement;
using top48::SlotKind;
using top48::SlotLabelDef;

namespace {

// R top left and the two placement draws of places 9-12 and 17-20 beside it; S and F side by
// side below; the placement draw of 21-24 and the six two-player draws at the bottom.
constexpr DrawPlacement kPlacements[] = {
    {1, 36, 40, 120, 12},    {2, 36, 270, 100, 11},   {3, 570, 270, 84, 11},
    {4, 600, 40, 110, 12},   {5, 600, 150, 110, 12},  {6, 36, 660, 110, 12},
    {7, 380, 660, 110, 12},  {8, 640, 660, 110, 12},  {9, 380, 730, 110, 12},
    {10, 640, 730, 110, 12}, {11, 380, 800, 110, 12}, {12, 640, 800, 110, 12},
};

constexpr int kCaptionHeight = 16;

QString nameOf(engine::SlotName s) {
    return QString::fromStdString(s.padded()).trimmed();
}

const engine::StartDef* startOf(const engine::SystemLayout& L, engine::SlotName s) {
    const auto it = std::find_if(L.starts.begin(), L.starts.end(),
                                 [&](const engine::StartDef& d) { return d.slot == s; });
    return it == L.starts.end() ? nullptr : &*it;
}

DrawBoard build() {
    const engine::SystemLayout& L = engine::top24aSystem();
    DrawBoard b = top48::layoutBoard(L, kPlacements);
    // A start slot names its block row and its group place ("9_RNo_A3").
    std::vector<const SlotLabelDef*> starts;
    for (SlotLabelDef& s : b.slotDefs) {
        if (s.kind != SlotKind::Start) continue;
        const engine::StartDef* st = startOf(L, s.slot);
        s.comment = QStringLiteral("%1_RNo_%2%3")
                        .arg(s.partRow)
                        .arg(QChar::fromLatin1(st->group))
                        .arg(st->groupPlace);
        starts.push_back(&s);
    }
    std::sort(starts.begin(), starts.end(),
              [](const SlotLabelDef* a, const SlotLabelDef* c) { return a->partRow < c->partRow; });
    const auto& names = top48::seedCaptionNames();
    for (std::size_t k = 0; k < starts.size() && k < names.size(); ++k) {
        const engine::StartDef* st = startOf(L, starts[k]->slot);
        const QRect r = starts[k]->rect;
        b.captions.push_back(
            {names[k], QStringLiteral("%1%2").arg(QChar::fromLatin1(st->group)).arg(st->groupPlace),
             QRect(r.x() - 30, r.y(), 28, r.height())});
    }
    // Over each draw the places its final decides.
    for (const engine::DrawDef& d : L.draws) {
        const SlotLabelDef* first = b.slot(nameOf({d.letter, d.slotBase + 1}));
        if (!first) continue;
        b.captions.push_back(
            {QStringLiteral("N_%1").arg(d.d3),
             QStringLiteral("Platz   %1 + %2").arg(d.finalPlace).arg(d.finalPlace + 1),
             QRect(first->rect.x(), first->rect.y() - kCaptionHeight - 2, 200, kCaptionHeight)});
    }
    top48::fitCanvas(b);
    return b;
}

}  // namespace

const DrawBoard& top24aBoard() {
    static const DrawBoard board = build();
    return board;
}

}  // namespace knockout::top24a
