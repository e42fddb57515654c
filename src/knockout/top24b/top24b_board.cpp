#include "knockout/top24b/top24b_board.h"

#include <algorithm>
#include <bit>

#include "knockout/engine/top24b_layout.h"

namespace knockout::top24b {

using engine::DrawDef;
using engine::SlotName;

namespace {

// Where a draw stands: the slot numbered j within the draw lies in row j and in the column of
// its level. The consolation draw's first column is blocked and left out, so it starts one
// column further left.
constexpr int kDx = 95;
constexpr int kDy = 13;
constexpr DrawPlacement kPlacements[] = {
    {1, 40, 40, kDx, kDy},   {2, 430, 40, kDx, kDy},   {4, 40, 500, kDx, kDy},
    {5, 525, 500, kDx, kDy}, {7, 40, 630, kDx, kDy},   {9, 290, 630, kDx, kDy},
    {8, 525, 630, kDx, kDy}, {10, 775, 630, kDx, kDy},
};

constexpr int kCaptionHeight = 16;

const DrawPlacement& placementOf(int d3) {
    for (const DrawPlacement& p : kPlacements)
        if (p.d3 == d3) return p;
    return kPlacements[0];
}

QRect slotRect(const DrawDef& d, int local) {
    const DrawPlacement& p = placementOf(d.d3);
    const int level = std::countr_zero(static_cast<unsigned>(local));
    return {p.x0 + level * kDx, p.y0 + (local - 1) * kDy, kDx - 6, 2 * kDy - 2};
}

// Start slots name their start position and the group place seeded there (its last two
// characters), as the player picker reads them; entry slots name nothing.
void nameSlots(DrawBoard& b, const engine::SystemLayout& L) {
    for (SlotLabelDef& def : b.slotDefs) {
        if (def.kind == SlotKind::Entry) def.comment.clear();
        if (def.kind == SlotKind::Start) {
            const auto start =
                std::find_if(L.starts.begin(), L.starts.end(),
                             [&](const engine::StartDef& st) { return st.slot == def.slot; });
            const auto ref = L.locate(def.slot);
            def.comment = QStringLiteral("%1_LNr_%2%3")
                              .arg(ref->setz)
                              .arg(QChar::fromLatin1(start->group))
                              .arg(start->groupPlace);
        }
        // The main final and P26 are never dragged, so a bye into them is not taken back by a
        // drop; P26 still opens its menu, as its match may be called from either slot.
        def.neverDragged = def.name == u"R16" || def.name == u"P26";
    }
}

// The ten results of the placement draws stand on the window itself, outside any container.
void placeResultsOnWindow(DrawBoard& b) {
    for (MatchDef& m : b.matches)
        if (m.winner.letter == 'P') m.container.clear();
    std::erase_if(b.containers,
                  [](const ContainerDef& c) { return c.name != u"Cont_R" && c.name != u"Cont_S"; });
}

QString finalCaption(int place) {
    // The captions as the window has always written them, blanks included.
    switch (place) {
        case 5:
            return QStringLiteral("Platz  5 + 6");
        case 13:
            return QStringLiteral("Platz  13 + 14");
        default:
            return QStringLiteral("Platz   %1 + %2").arg(place).arg(place + 1);
    }
}

void addCaptions(DrawBoard& b, const engine::SystemLayout& L) {
    const auto& names = groupPlaceCaptionNames();
    const auto& texts = groupPlaceTexts();
    for (std::size_t k = 0; k < names.size(); ++k) {
        const SlotLabelDef* s = b.slot(QStringLiteral("R%1").arg(2 * k + 1));
        const QRect r = s ? s->rect : QRect();
        b.captions.push_back({names[k], texts[k], QRect(r.x() - 30, r.y(), 28, r.height())});
    }
    // The eight first-round pairs, beside the winner slot of each pair.
    const char* pairs[] = {"A1-B4", "C2-D3", "A2-B3", "C4-D1", "C1-D4", "B2-A3", "C3-D2", "A4-B1"};
    for (int k = 0; k < 8; ++k) {
        const SlotLabelDef* s = b.slot(QStringLiteral("R%1").arg(4 * k + 2));
        const QRect r = s ? s->rect : QRect();
        b.captions.push_back({QStringLiteral("N__%1").arg(k + 1), QString::fromLatin1(pairs[k]),
                              QRect(r.x() + 4, r.y() - kCaptionHeight + 4, 60, kCaptionHeight)});
    }
    for (const DrawDef& d : L.draws) {
        const DrawPlacement& p = placementOf(d.d3);
        const QRect fin = slotRect(d, 2 * d.finalSetz());
        const QRect at = d.size == 16
                             ? QRect(fin.x(), fin.y() - kCaptionHeight - 2, 140, kCaptionHeight)
                             : QRect(p.x0, p.y0 - kCaptionHeight - 2, 200, kCaptionHeight);
        b.captions.push_back(
            {QStringLiteral("N_%1").arg((d.finalPlace + 1) / 2), finalCaption(d.finalPlace), at});
    }
    const DrawPlacement& s = placementOf(2);
    b.captions.push_back({QStringLiteral("N_Trost"), QStringLiteral("Plätze  9 - 16"),
                          QRect(s.x0 + kDx, s.y0 - 2 * kCaptionHeight - 4, 200, kCaptionHeight)});
    // The losers of main round 2 and of consolation round 1 enter the two four-player draws.
    for (const int d3 : {4, 5}) {
        const DrawPlacement& p = placementOf(d3);
        b.captions.push_back(
            {QStringLiteral("N_Verl%1").arg(d3 - 3), QStringLiteral("Verlierer"),
             QRect(p.x0 + 2 * kDx, p.y0 - kCaptionHeight - 2, 120, kCaptionHeight)});
    }
}

DrawBoard build() {
    const engine::SystemLayout& L = engine::top24bSystem();
    DrawBoard b = layoutBoard(L, kPlacements);
    nameSlots(b, L);
    placeResultsOnWindow(b);
    addCaptions(b, L);
    fitCanvas(b);
    return b;
}

}  // namespace

const DrawBoard& top24bBoard() {
    static const DrawBoard board = build();
    return board;
}

const std::vector<QString>& groupPlaceCaptionNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> out;
        for (int n = 11; n <= 26; ++n) out.push_back(QStringLiteral("N%1").arg(n));
        return out;
    }();
    return names;
}

const std::vector<QString>& groupPlaceTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> out;
        for (const engine::StartDef& s : engine::top24bSystem().starts)
            out.push_back(QStringLiteral("%1%2").arg(QChar::fromLatin1(s.group)).arg(s.groupPlace));
        return out;
    }();
    return texts;
}

}  // namespace knockout::top24b
