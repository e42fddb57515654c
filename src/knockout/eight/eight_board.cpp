#include "knockout/eight/eight_board.h"

#include "knockout/engine/ko8_layout.h"

namespace knockout::eight {

namespace {

// The eight-player knock-out over the placement draw for places 5-8; the two placement finals
// beside that draw. Narrow enough that both panels side by side leave the table windows'
// column free on the smallest screen.
constexpr DrawPlacement kPlacements[] = {
    {1, 34, 40, 90, 15},
    {4, 34, 322, 90, 15},
    {7, 300, 322, 90, 15},
    {8, 300, 412, 90, 15},
};

constexpr int kCaptionHeight = 16;

void addCaptions(DrawBoard& b) {
    const auto& names = seedNumberNames();
    for (int k = 1; k <= 8; ++k) {
        const SlotLabelDef* s = b.slot(QStringLiteral("R%1").arg(2 * k - 1));
        const QString text = k <= 2 ? QStringLiteral(" %1").arg(k) : QString::number(k);
        b.captions.push_back({names[k - 1], text, QRect(6, s->rect.y(), 26, s->rect.height())});
    }
    // Each place caption over the slot of its block's first row.
    const struct {
        const char* name;
        const char* text;
        const char* over;
        int width;
    } places[] = {
        {"N_1", "Platz   1 + 2", "R8", 110},
        {"N_2", "Platz   3 + 4", "P1", 170},
        {"N_7", "Platz  5 + 6", "P9", 170},
        {"N_8", "Platz   7 + 8", "P5", 170},
    };
    for (const auto& p : places) {
        const QRect over = b.slot(QLatin1String(p.over))->rect;
        b.captions.push_back(
            {QLatin1String(p.name), QString::fromLatin1(p.text),
             QRect(over.x(), over.y() - kCaptionHeight - 2, p.width, kCaptionHeight)});
    }
    b.captions.push_back({QStringLiteral("Lbl_Titel"), QString(), QRect(34, 4, 300, 18)});
}

DrawBoard build() {
    DrawBoard b = layoutBoard(engine::ko8System(), kPlacements);
    // The first-round slots carry no reference; the results of the placement matches stand on
    // the panel itself, those of the knock-out in `Cont_R`.
    // The draw winner's slot R8 opens a slot menu and is dragged like a winner slot, though no
    // match follows it.
    for (SlotLabelDef& s : b.slotDefs) {
        if (s.kind == SlotKind::Start) s.comment.clear();
        if (s.name == u"R8") s.kind = SlotKind::Winner;
    }
    QRect box;
    for (MatchDef& m : b.matches) {
        m.container = m.winner.letter == 'R' ? QStringLiteral("Cont_R") : QString();
        if (!m.container.isEmpty()) box = box.united(m.resultRect.adjusted(-2, -2, 2, 2));
    }
    b.containers = {{QStringLiteral("Cont_R"), box}};
    addCaptions(b);
    fitCanvas(b);
    return b;
}

}  // namespace

const DrawBoard& eightBoard() {
    static const DrawBoard board = build();
    return board;
}

const std::vector<QString>& seedNumberNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> out;
        for (int k = 11; k <= 18; ++k) out.push_back(QStringLiteral("N%1").arg(k));
        return out;
    }();
    return names;
}

}  // namespace knockout::eight
