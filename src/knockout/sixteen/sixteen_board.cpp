/*
 * Computes the window's draw area from the engine's sixteen-player layout and a small table of
 * block positions. build() turns the slots into labels, adds the matches, captions and containers,
 * and finally sizes the canvas around the rectangles. Later steps look up what earlier ones stored
 * in the DrawBoard, so their order matters. The finished board is built once and shared as a
 * constant.
 */
#include "knockout/sixteen/sixteen_board.h"

#include <algorithm>
#include <bit>

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/match_of.h"

namespace knockout::sixteen {

using engine::DrawDef;
using engine::SlotName;

namespace {

// Where a block stands: the slot numbered j within the block lies in row j and in the column of
// its level, so each winner slot sits beside and between the two slots that play for it.
struct Spot {
    int d3;
    int x0, y0, dx, dy;
};

// One entry per block: its d3, the top left corner, the column step and the row step in pixels.
constexpr Spot kSpots[] = {
    {1, 40, 24, 90, 10},   {2, 430, 24, 80, 10},  {4, 40, 375, 78, 10},  {5, 290, 375, 78, 10},
    {7, 540, 375, 78, 10}, {8, 694, 375, 78, 10}, {9, 540, 447, 78, 10}, {10, 694, 447, 78, 10},
};

const Spot& spotOf(int d3) {
    for (const Spot& s : kSpots)
        if (s.d3 == d3) return s;
    // An unknown block falls back to the position of block 1 and would be drawn on top of it.
    return kSpots[0];
}

QString nameOf(SlotName s) {
    return QString::fromStdString(s.padded()).trimmed();
}

QRect slotRect(const DrawDef& d, int local) {
    const Spot& p = spotOf(d.d3);
    // The level is the number of trailing zero bits: slots 1, 3, 5 are level 0, 2 and 6 level 1, 4
    // level 2. local must be at least 1, as 0 has no lowest set bit.
    const int level = std::countr_zero(static_cast<unsigned>(local));
    // In block 1, slot 4 lies at x = 40 + 2 * 90 = 220 and y = 24 + 3 * 10 = 54. Slots of one
    // column are at least two rows apart, so a height of 2 * dy - 2 leaves a gap of 2 pixels.
    return {p.x0 + level * p.dx, p.y0 + (local - 1) * p.dy, p.dx - 6, 2 * p.dy - 2};
}

void addSlots(DrawBoard& b, const engine::SystemLayout& L) {
    for (const DrawDef& d : L.draws) {
        // A knock-out of n players has n starting slots and n - 1 winner slots, so sixteen players
        // give 31.
        for (int local = 1; local <= 2 * d.size - 1; ++local) {
            const SlotName s{d.letter, d.slotBase + local};
            const auto ref = L.locate(s);
            if (!ref || L.isBlocked(*ref)) continue;
            SlotLabelDef def{nameOf(s), s,  ref->row(),        SlotKind::Winner,
                             {},        {}, slotRect(d, local)};
            if (L.isFinal(*ref)) {
                def.kind = SlotKind::Final;
                b.slotDefs.push_back(def);
                // A final slot has no further match, so it skips the partner, entry and loser
                // route below.
                continue;
            }
            // The tag holds the number of the other slot in the match this slot plays: the upper
            // slot gets the lower one's number and the reverse.
            if (const auto m = engine::matchOf(L, s))
                def.tag = QString::number((m->upper == s ? m->lower : m->upper).number);
            const auto from = std::find_if(L.routes.begin(), L.routes.end(),
                                           [&](const engine::RouteDef& r) { return r.to == s; });
            // The order of the branches decides: a start slot of R comes first, then a slot some
            // route leads to, and only a slot that is neither names where its loser goes.
            if (d.letter == 'R' && local % 2 == 1) {
                def.kind = SlotKind::Start;
            } else if (from != L.routes.end()) {
                // The losers' draw takes its players straight into winner slots; a placement
                // entry names the match that sent its player.
                def.kind = SlotKind::Entry;
                if (d.letter == 'P') def.comment = nameOf(from->from);
            } else if (const engine::RouteDef* r = L.routeFrom(s)) {
                def.comment = nameOf(r->to);
            }
            b.slotDefs.push_back(def);
        }
    }
}

QString containerOf(SlotName winner) {
    if (winner.letter == 'R') return QStringLiteral("Cont_R");
    if (winner.letter == 'S') return QStringLiteral("Cont_S");
    // Results outside R and S have no container name and lie directly on the window.
    return {};
}

void addCaptions(DrawBoard& b, const engine::SystemLayout& L) {
    const auto& names = seedNumberNames();
    for (int k = 1; k <= 16; ++k) {
        // Needs the labels of addSlots, since the caption takes its height and row from the start
        // slot. For k = 5 that is R9, with the caption name N15.
        const SlotLabelDef* s = b.slot(QStringLiteral("R%1").arg(2 * k - 1));
        const QString text = k <= 2 ? QStringLiteral(" %1").arg(k) : QString::number(k);
        b.captions.push_back({names[k - 1], text, QRect(8, s->rect.y(), 28, s->rect.height())});
    }
    // The texts are handed out in the order of L.draws, one per draw, so the list must keep that
    // order and cover each draw.
    const char* longCaptions[] = {"Platz   1 + 2",  "Platz   9 + 10", "Platz  5 + 6",
                                  "Platz  13 + 14", "Platz   3 + 4",  "Platz   11 + 12",
                                  "Platz   7 + 8",  "Platz   15 + 16"};
    int k = 0;
    for (const DrawDef& d : L.draws) {
        const Spot& p = spotOf(d.d3);
        const QRect fin = slotRect(d, 2 * d.finalSetz());
        // The two large blocks carry the caption above their final slot, the small ones above
        // their top left corner.
        const QRect at =
            d.d3 <= 2 ? QRect(fin.x(), fin.y() - 18, 90, 16) : QRect(p.x0, p.y0 - 18, 200, 16);
        b.captions.push_back({QStringLiteral("Lbl_Platz%1").arg(d.finalPlace),
                              QString::fromLatin1(longCaptions[k++]), at});
        // Both numbers are padded to two characters, so place 9 reads " 9 -10".
        b.captions.push_back(
            {QStringLiteral("Lbl_Kurz%1").arg(d.finalPlace),
             QStringLiteral("%1 -%2").arg(d.finalPlace, 2).arg(d.finalPlace + 1, 2),
             QRect(fin.x() + 20, fin.y() + 30, 40, 14)});
    }
    b.captions.push_back(
        {QStringLiteral("Lbl_Verlierer1"), QStringLiteral("Verlierer"), QRect(510, 6, 70, 14)});
    b.captions.push_back(
        {QStringLiteral("Lbl_Verlierer2"), QStringLiteral("Verlierer"), QRect(140, 357, 70, 14)});
    b.captions.push_back({QStringLiteral("Lbl_Plaetze9_16"), QStringLiteral("Plätze  9 - 16"),
                          QRect(600, 6, 120, 14)});
}

// Each result container around the results it holds.
DrawBoard build() {
    const engine::SystemLayout& L = engine::ko16System();
    DrawBoard b;
    addSlots(b, L);
    addMatches(b, L, containerOf);
    addCaptions(b, L);
    addContainers(b);
    // A null rectangle takes no part in a union, so the first label alone sets the starting
    // extent. The containers are not counted.
    QRect all;
    for (const SlotLabelDef& s : b.slotDefs) all = all.united(s.rect);
    for (const MatchDef& m : b.matches) all = all.united(m.resultRect);
    for (const CaptionDef& c : b.captions) all = all.united(c.rect);
    b.canvas = QSize(all.right() + 12, all.bottom() + 12);
    return b;
}

}  // namespace

const DrawBoard& sixteenBoard() {
    static const DrawBoard board = build();
    return board;
}

const std::vector<QString>& seedNumberNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> out;
        // Index k - 1 holds the name for seed k: index 0 is N11, index 15 is N26.
        for (int k = 11; k <= 26; ++k) out.push_back(QStringLiteral("N%1").arg(k));
        return out;
    }();
    return names;
}

}  // namespace knockout::sixteen
