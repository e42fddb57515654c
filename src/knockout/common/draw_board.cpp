/*
 * Computes the names, kinds and pixel rectangles of a draw canvas from a bracket layout. The order
 * of the steps matters: addSlots comes first, addMatches and addCaptions look up the slot
 * rectangles it made, addContainers encloses the result rectangles of the matches, and fitCanvas
 * measures what is there at the end. build runs this chain for Top48 and top48Board keeps the
 * result. layoutBoard serves other systems and leaves captions, pictures and canvas size to its
 * caller.
 */
#include "knockout/common/draw_board.h"

#include <algorithm>
#include <bit>
#include <map>

#include "knockout/engine/match_of.h"
#include "knockout/engine/top48_layout.h"

namespace knockout {

using engine::DrawDef;
using engine::Side;
using engine::SlotName;

namespace {

// Where a draw stands on the canvas: the slot numbered j within the draw lies in row j and in
// the column of its level (the trailing zero bits of j), so every winner slot sits beside and
// between the two slotDefs that play for it.
using Placement = DrawPlacement;

// The three main draws (A and B one below the other, C beside them) over the placement draws,
// close enough that a whole part is in view beside the table window on the smallest screen.
constexpr Placement kPlacements[] = {
    // clang-format off
    {1, 36, 40, 100, 11},  {2, 36, 258, 96, 10},   {3, 516, 40, 86, 9},
    {4, 36, 634, 96, 10},  {5, 376, 634, 96, 10},  {6, 716, 634, 96, 10},
    {7, 36, 736, 96, 10},  {8, 376, 736, 96, 10},  {9, 716, 736, 96, 10},
    {10, 36, 792, 96, 10}, {11, 376, 792, 96, 10}, {12, 716, 792, 96, 10},
    // clang-format on
};

constexpr int kCaptionHeight = 16;
// addMatches lays the first two of these pixels over the bottom edge of the winner slot, so ten
// show below it.
constexpr int kResultHeight = 12;

// The list must not be empty, because an unknown d3 falls back to its first entry.
const Placement& placementOf(std::span<const Placement> placements, int d3) {
    for (const Placement& p : placements)
        if (p.d3 == d3) return p;
    return placements.front();
}

const Placement& placementOf(int d3) {
    return placementOf(kPlacements, d3);
}

QString nameOf(SlotName s) {
    return QString::fromStdString(s.padded()).trimmed();
}

// Neighbours in the first column are two rows apart, so this height leaves a gap of two pixels: dy
// 11 gives labels 20 high at a distance of 22.
int labelHeight(const Placement& p) {
    return 2 * p.dy - 2;
}

QRect slotRect(std::span<const Placement> placements, const DrawDef& d, int local) {
    const Placement& p = placementOf(placements, d.d3);
    // The trailing zero bits give the round: odd numbers stand in column 0, 2 and 6 in column 1, 4
    // in column 2. With the placement {1, 36, 40, 100, 11}, slot 1 lies at (36, 40), slot 3 at
    // (36, 62) and their winner slot 2 at (136, 51), each 94 by 20. The number must be at least 1,
    // since 0 has no lowest set bit.
    const int level = std::countr_zero(static_cast<unsigned>(local));
    return {p.x0 + level * p.dx, p.y0 + (local - 1) * p.dy, p.dx - 6, labelHeight(p)};
}

QString containerOf(const SlotName& winner) {
    switch (winner.letter) {
        case 'R':
            return QStringLiteral("Cont_R");
        case 'S':
            return QStringLiteral("Cont_S");
        case 'F':
            return QStringLiteral("Cont_F");
        default:
            // The finals of places 3/4, 7/8 and 11/12 stand on the window itself.
            if (winner.number == 2 || winner.number == 6 || winner.number == 10) return {};
            return QStringLiteral("Cont_P");
    }
}

// The slot whose loser arrives at an entry slot of a placement draw.
QString arrivesFrom(const engine::SystemLayout& L, SlotName entry) {
    for (const engine::RouteDef& r : L.routes)
        if (r.to == entry) return nameOf(r.from);
    return {};
}

bool isRouteTarget(const engine::SystemLayout& L, SlotName s) {
    return std::any_of(L.routes.begin(), L.routes.end(),
                       [&](const engine::RouteDef& r) { return r.to == s; });
}

void addSlots(DrawBoard& b, const engine::SystemLayout& L, std::span<const Placement> placements) {
    for (const DrawDef& d : L.draws) {
        // A draw with 8 entries has 15 slots: eight odd numbers, then four, two and one in the
        // later columns. slotBase turns the number within the draw into the number used in the
        // slot name.
        for (int local = 1; local <= 2 * d.size - 1; ++local) {
            const SlotName s{d.letter, d.slotBase + local};
            const auto ref = L.locate(s);
            // Slots the layout does not know or has blocked get no label, so later lookups by name
            // must expect null.
            if (!ref || L.isBlocked(*ref)) continue;
            SlotLabelDef def;
            def.name = nameOf(s);
            def.slot = s;
            def.partRow = ref->row();
            def.rect = slotRect(placements, d, local);
            const auto start =
                std::find_if(L.starts.begin(), L.starts.end(),
                             [&](const engine::StartDef& st) { return st.slot == s; });
            // The kinds are tested in this order and the first that fits wins: final, start, route
            // target, and winner for the rest. A final slot keeps an empty tag because it has no
            // partner.
            if (L.isFinal(*ref)) {
                def.kind = SlotKind::Final;
            } else {
                const auto m = engine::matchOf(L, s);
                const SlotName partner = m ? (m->upper == s ? m->lower : m->upper) : SlotName{};
                def.tag = QString::number(partner.number);
                if (start != L.starts.end()) {
                    def.kind = SlotKind::Start;
                    // Row 5 with group A gives "5_RNo_A".
                    def.comment = QStringLiteral("%1_RNo_%2")
                                      .arg(def.partRow)
                                      .arg(QChar::fromLatin1(start->group));
                } else if (isRouteTarget(L, s)) {
                    def.kind = SlotKind::Entry;
                    // Only P entry slots name where their loser comes from; entry slots of other
                    // draws keep an empty comment.
                    if (d.letter == 'P') def.comment = arrivesFrom(L, s);
                } else {
                    def.kind = SlotKind::Winner;
                    // For a winner slot the comment names the slot its route leads to, and stays
                    // empty if it has none.
                    if (const engine::RouteDef* r = L.routeFrom(s)) def.comment = nameOf(r->to);
                }
            }
            b.slotDefs.push_back(def);
        }
    }
}

void addCaptions(DrawBoard& b, const engine::SystemLayout& L) {
    // Seed captions beside the start slotDefs, in the order of their rows.
    std::vector<const SlotLabelDef*> starts;
    // These pointers into slotDefs stay valid because only the captions grow in this function.
    for (const SlotLabelDef& s : b.slotDefs)
        if (s.kind == SlotKind::Start) starts.push_back(&s);
    std::sort(starts.begin(), starts.end(),
              [](const SlotLabelDef* a, const SlotLabelDef* c) { return a->partRow < c->partRow; });
    const auto& names = seedCaptionNames();
    for (std::size_t k = 0; k < starts.size() && k < names.size(); ++k) {
        // The search cannot miss: addSlots gives the kind Start only to slots found in L.starts.
        const auto st =
            std::find_if(L.starts.begin(), L.starts.end(),
                         [&](const engine::StartDef& d) { return d.slot == starts[k]->slot; });
        const QRect r = starts[k]->rect;
        b.captions.push_back(
            {names[k], QStringLiteral("%1%2").arg(QChar::fromLatin1(st->group)).arg(st->groupPlace),
             QRect(r.x() - 30, r.y(), 28, r.height())});
    }
    // Draw headings over the three main draws, place captions over each draw's final.
    const char* headings[] = {"A -Teil  1-24", "B -Teil  1-24", "C -Teil  1-24"};
    // Captions are placed by kPlacements, so this function fits only a board whose slots were laid
    // out with the same table.
    for (const DrawDef& d : L.draws) {
        const Placement& p = placementOf(d.d3);
        if (d.d3 <= 3) {
            // The heading starts 36 pixels above the first slot, which leaves room below it for
            // another caption line: y0 40 puts it at y 4.
            b.captions.push_back({QStringLiteral("N___%1").arg(d.d3),
                                  QString::fromLatin1(headings[d.d3 - 1]),
                                  QRect(p.x0, p.y0 - 2 * kCaptionHeight - 4, 200, kCaptionHeight)});
        }
        // Numbers the pairs of places: final place 1 gives N_1, 3 gives N_2, 5 gives N_3.
        const int k = (d.finalPlace + 1) / 2;
        const QRect fin = slotRect(kPlacements, d, 2 * d.finalSetz());
        // Main draws carry the place caption right above their final slot, the smaller draws above
        // their first slot.
        const QRect at =
            d.d3 <= 3 ? QRect(fin.x(), fin.y() - kCaptionHeight - 2, fin.width(), kCaptionHeight)
                      : QRect(p.x0, p.y0 - kCaptionHeight - 2, 200, kCaptionHeight);
        b.captions.push_back(
            {QStringLiteral("N_%1").arg(k),
             QStringLiteral("Platz   %1 + %2").arg(d.finalPlace).arg(d.finalPlace + 1), at});
    }
    // The first-round pairings whose losers enter the S and F draws, beside their entry slotDefs.
    const std::pair<const char*, const char*> entries[] = {
        {"S6", "C1-F1"}, {"S10", "G1-B1"}, {"S22", "A1-H1"}, {"S26", "E1-D1"},
        {"F6", "C2-F2"}, {"F26", "G2-B2"}, {"F38", "A2-H2"}, {"F58", "E2-D2"},
    };
    int n = 0;
    for (const auto& [slot, caption] : entries) {
        const SlotLabelDef* s = b.slot(QString::fromLatin1(slot));
        // A slot without a label gives an empty rectangle, but its caption is still added, so the
        // N__ numbers of the following ones do not shift.
        const QRect r = s ? s->rect : QRect();
        b.captions.push_back(
            {QStringLiteral("N__%1").arg(++n), QString::fromLatin1(caption),
             QRect(r.x() - (r.width() + 6) + 20, r.y(), r.width() - 20, r.height())});
    }
}

DrawBoard build() {
    const engine::SystemLayout& L = engine::top48System();
    DrawBoard b;
    addSlots(b, L, kPlacements);
    addMatches(b, L, containerOf);
    addCaptions(b, L);
    addContainers(b);
    fitCanvas(b);
    return b;
}

}  // namespace

void addMatches(DrawBoard& b, const engine::SystemLayout& L,
                const std::function<QString(const SlotName&)>& containerOf) {
    // Both slots of a match lead to the same winner, so each match is met twice; the winner's
    // letter and number let only the first visit through.
    std::map<std::pair<char, int>, bool> seen;
    for (const SlotLabelDef& s : b.slotDefs) {
        const auto m = engine::matchOf(L, s.slot);
        if (!m || seen[{m->winner.letter, m->winner.number}]) continue;
        seen[{m->winner.letter, m->winner.number}] = true;
        const SlotLabelDef* win = b.slot(nameOf(m->winner));
        const SlotLabelDef* up = b.slot(nameOf(m->upper));
        const SlotLabelDef* low = b.slot(nameOf(m->lower));
        // A match is drawn only if its three slots have labels, since its rectangles are derived
        // from theirs.
        if (!win || !up || !low) continue;
        MatchDef def;
        def.winner = m->winner;
        def.resultName = QStringLiteral("E%1").arg(m->winner.number);
        def.container = containerOf(m->winner);
        def.tag = m->matchRow();
        def.lineName =
            QStringLiteral("%1V%2").arg(QChar::fromLatin1(m->winner.letter)).arg(m->winner.number);
        def.resultRect =
            QRect(win->rect.x() + 4, win->rect.bottom() - 1, win->rect.width() - 4, kResultHeight);
        // The line runs from the middle of the upper slot to the middle of the lower one, in the 6
        // pixel gap before the winner's column. Slots at y 40 and 62, each 20 high, have their
        // centres at 49 and 71; with the winner at x 136 the line starts at (132, 49), 2 wide and
        // 23 high.
        const int top = up->rect.center().y(), bottom = low->rect.center().y();
        def.lineRect = QRect(win->rect.x() - 4, top, 2, bottom - top + 1);
        b.matches.push_back(def);
    }
}

void addContainers(DrawBoard& b) {
    std::map<QString, QRect> boxes;
    for (const MatchDef& m : b.matches) {
        if (m.container.isEmpty()) continue;
        // A new map entry is a null rectangle, and uniting with that returns the other one
        // unchanged, so the first result needs no special case. The margin keeps two pixels free
        // around the labels.
        boxes[m.container] = boxes[m.container].united(m.resultRect.adjusted(-2, -2, 2, 2));
    }
    for (const auto& [name, rect] : boxes) b.containers.push_back({name, rect});
}

// The canvas size is still unset on return; add pictures first, then call fitCanvas, because
// DrawArea fixes its size to it.
DrawBoard layoutBoard(const engine::SystemLayout& L, std::span<const DrawPlacement> placements) {
    DrawBoard b;
    addSlots(b, L, placements);
    addMatches(b, L, containerOf);
    addContainers(b);
    return b;
}

// Only the right and bottom edges count, as the canvas starts at (0, 0). Captions are not
// measured, so they have to fit within what the slots, results and pictures span, plus the margin.
void fitCanvas(DrawBoard& b) {
    QRect all;
    for (const SlotLabelDef& s : b.slotDefs) all = all.united(s.rect);
    for (const MatchDef& m : b.matches) all = all.united(m.resultRect);
    for (const PictureDef& p : b.pictures) all = all.united(p.rect);
    b.canvas = QSize(all.right() + 20, all.bottom() + 20);
}

// The pointer is valid only until slotDefs grows or the board is moved or destroyed.
const SlotLabelDef* DrawBoard::slot(const QString& name) const {
    for (const SlotLabelDef& s : slotDefs)
        if (s.name == name) return &s;
    return nullptr;
}

const MatchDef* DrawBoard::match(engine::SlotName winner) const {
    for (const MatchDef& m : matches)
        if (m.winner == winner) return &m;
    return nullptr;
}

// Built on the first call and kept until the program ends, so references to it may be stored.
const DrawBoard& top48Board() {
    static const DrawBoard board = build();
    return board;
}

const std::vector<QString>& seedCaptionNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> out;
        // Yields 24 names in three runs of eight: N11 to N18, N21 to N28, N31 to N38. N23
        // therefore has index 10.
        for (int z = 1; z <= 3; ++z)
            for (int x = 1; x <= 8; ++x) out.push_back(QStringLiteral("N%1%2").arg(z).arg(x));
        return out;
    }();
    return names;
}

}  // namespace knockout
