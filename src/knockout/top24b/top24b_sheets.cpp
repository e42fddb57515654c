#include "knockout/top24b/top24b_sheets.h"

#include <array>

namespace knockout::top24b {

namespace {

using engine::Side;

// The finals that name their places on the sheet, by winner slot.
struct FinalSuffix {
    char letter;
    int number;
    const char* suffix;
};
constexpr std::array<FinalSuffix, 8> kFinals{{
    {'R', 16, "Finale"},
    {'S', 16, "Platz 9+10"},
    {'P', 2, "Platz 3+4"},
    {'P', 6, "Platz 11+12"},
    {'P', 10, "Platz 7+8"},
    {'P', 14, "Platz 15+16"},
    {'P', 28, "Platz 5+6"},
    {'P', 36, "Platz 13+14"},
}};

}  // namespace

QString top24bRoundText(const output::SheetPair& p) {
    const engine::DrawDef& d = *p.match.draw;
    int round = 0;
    if (p.match.side == Side::Player) {
        // First matches: the main draw opens, the four-player draws play in the third round,
        // the two-player matches in the fourth.
        round = d.letter == 'R' ? 1 : (d.size == 4 ? 3 : 4);
    } else {
        // One round above the pair's rows; the finals of the four-player draws come last.
        round = d.letter == 'P' ? 4 : engine::mal(p.match.matchSetz);
    }
    return QStringLiteral("Runde %1").arg(round);
}

QString top24bGroupText(const engine::PartitionRef& part, const output::SheetPair& p, bool batch) {
    QString text = QStringLiteral("TOP24") +
                   (part.def->d1 == 'D' ? QStringLiteral("w  ") : QStringLiteral("m  "));
    for (const FinalSuffix& f : kFinals) {
        if (p.match.winner.letter == f.letter && p.match.winner.number == f.number)
            return text + QString::fromUtf8(f.suffix);
    }
    return text + (batch ? QStringLiteral("Plätze 1-16") : QStringLiteral("Platz  1-16"));
}

output::SheetSystem top24bSheetSystem(const engine::PartitionRef& part) {
    output::SheetSystem s;
    s.layout = part.layout;
    s.gruppe = top24bGroupText(part, {}, true);
    s.groupText = [part](const output::SheetPair& p, bool batch) {
        return top24bGroupText(part, p, batch);
    };
    s.roundText = top24bRoundText;
    s.code = [](int, int, const store::Table&, int) { return QString(); };
    return s;
}

}  // namespace knockout::top24b
