#include "knockout/top24b/top24b_board.h"

#include <algorithm>
#include <bit>
#include <map>

#include "knockout/engine/match_of.h"
#include "knockout/engine/top24b_layout.h"

namespace knockout::top24b {

using engine::DrawDef;
using engine::SlotName;
using top48::CaptionDef;
using top48::DrawBoard;
using top48::MatchDef;
using top48::SlotKind;
using top48::SlotLabelDef;

namespace {

// Where a draw stands: the slot numbered j within the draw lies in row j and in the column of
// its level, so every winner slot sits beside and between the two slots that play for it. The
// consolation draw's first column is blocked and left out, so it starts one column further left.
struct Placement {
    int d3;
    int x0, y0;
};

constexpr int kDx = 95;
constexpr int kDy = 13;
constexpr Placement kPlacements[] = {
    {1, 40, 40},  {2, 430, 40},  {4, 40, 500},  {5, 525, 500},
    {7, 40, 630}, {9, 290, 630}, {8, 525, 630}, {10, 775, 630},
};

constexpr int kCaptionHeight = 16;

const Placement& placementOf(int d3) {
    for (const Placement& p : kPlacements)
        if (p.d3 == d3) return p;
    return kPlacements[0];
}

QString nameOf(SlotName s) {
    return QString::fromStdString(s.padded()).trimmed();
}

QRect slotRect(const DrawDef& d, int local) {
    const Placement& p = placementOf(d.d3);
    const int level = std::countr_zero(static_cast<unsigned>(local));
    return {p.x0 + level * kDx, p.y0 + (local - 1) * kDy, kDx - 6, 2 * kDy - 2};
}

QString containerOf(SlotName winner) {
    if (winner.letter == 'R') return QStringLiteral("Cont_R");
    if (winner.letter == 'S') return QStringLiteral("Cont_S");
    return {};  // the ten results of the placement draws stand on the window itself
}

void addSlots(DrawBoard& b, const engine::SystemLayout& L) {
    for (const DrawDef& d : L.draws) {
        for (int local = 1; local <= 2 * d.size - 1; ++local) {
            const SlotName s{d.letter, d.slotBase + local};
            const auto ref = L.locate(s);
            if (!ref || L.isBlocked(*ref)) continue;
            SlotLabelDef def;
            def.name = nameOf(s);
            def.slot = s;
            def.partRow = ref->row();
            def.rect = slotRect(d, local);
            const auto start =
                std::find_if(L.starts.begin(), L.starts.end(),
                             [&](const engine::StartDef& st) { return st.slot == s; });
            const bool routeTarget =
                std::any_of(L.routes.begin(), L.routes.end(),
                            [&](const engine::RouteDef& r) { return r.to == s; });
            if (L.isFinal(*ref)) {
                def.kind = SlotKind::Final;
            } else {
                const auto m = engine::matchOf(L, s);
                const SlotName partner = m ? (m->upper == s ? m->lower : m->upper) : SlotName{};
                def.tag = QString::number(partner.number);
                if (start != L.starts.end()) {
                    def.kind = SlotKind::Start;
                    // Start position, then the group place seeded there (its last two
                    // characters), as the player picker reads it.
                    def.comment = QStringLiteral("%1_LNr_%2%3")
                                      .arg(ref->setz)
                                      .arg(QChar::fromLatin1(start->group))
                                      .arg(start->groupPlace);
                } else if (routeTarget) {
                    def.kind = SlotKind::Entry;
                } else {
                    def.kind = SlotKind::Winner;
                    if (const engine::RouteDef* r = L.routeFrom(s)) def.comment = nameOf(r->to);
                }
            }
            // The main final and P26 are neither dragged nor opened: a bye into them is not
            // taken back by a drop.
            def.ignoresPresses = def.name == u"R16" || def.name == u"P26";
            b.slotDefs.push_back(def);
        }
    }
}

void addMatches(DrawBoard& b, const engine::SystemLayout& L) {
    top48::addMatchDefs(b, L, containerOf);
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
        const Placement& p = placementOf(d.d3);
        const QRect fin = slotRect(d, 2 * d.finalSetz());
        const QRect at = d.size == 16
                             ? QRect(fin.x(), fin.y() - kCaptionHeight - 2, 140, kCaptionHeight)
                             : QRect(p.x0, p.y0 - kCaptionHeight - 2, 200, kCaptionHeight);
        b.captions.push_back(
            {QStringLiteral("N_%1").arg((d.finalPlace + 1) / 2), finalCaption(d.finalPlace), at});
    }
    const Placement& s = placementOf(2);
    b.captions.push_back({QStringLiteral("N_Trost"), QStringLiteral("Plätze  9 - 16"),
                          QRect(s.x0 + kDx, s.y0 - 2 * kCaptionHeight - 4, 200, kCaptionHeight)});
    // The losers of main round 2 and of consolation round 1 enter the two four-player draws.
    for (const int d3 : {4, 5}) {
        const Placement& p = placementOf(d3);
        b.captions.push_back(
            {QStringLiteral("N_Verl%1").arg(d3 - 3), QStringLiteral("Verlierer"),
             QRect(p.x0 + 2 * kDx, p.y0 - kCaptionHeight - 2, 120, kCaptionHeight)});
    }
}

void addContainers(DrawBoard& b) {
    std::map<QString, QRect> boxes;
    for (const MatchDef& m : b.matches) {
        if (m.container.isEmpty()) continue;
        boxes[m.container] = boxes[m.container].united(m.resultRect.adjusted(-2, -2, 2, 2));
    }
    for (const auto& [name, rect] : boxes) b.containers.push_back({name, rect});
}

DrawBoard build() {
    const engine::SystemLayout& L = engine::top24bSystem();
    DrawBoard b;
    addSlots(b, L);
    addMatches(b, L);
    addCaptions(b, L);
    addContainers(b);
    QRect all;
    for (const SlotLabelDef& s : b.slotDefs) all = all.united(s.rect);
    for (const MatchDef& m : b.matches) all = all.united(m.resultRect);
    b.canvas = QSize(all.right() + 20, all.bottom() + 20);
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
