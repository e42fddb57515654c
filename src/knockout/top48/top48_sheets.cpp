#include "knockout/top48/top48_sheets.h"

#include <array>

#include "knockout/output/sheet_code.h"

namespace knockout::top48 {

namespace {

// The placement draws in the rounds of the schedule: their first round, then their final
// (the 2-slot draws have only the one match).
struct PlacementRounds {
    int d3;
    int firstRound;
    int finalRound;
};
constexpr std::array<PlacementRounds, 9> kPlacement{{
    {4, 4, 5},   // places 13-16
    {5, 3, 4},   // places 17-20
    {6, 2, 3},   // places 21-24
    {7, 3, 3},   // places 3/4
    {8, 4, 4},   // places 7/8
    {9, 5, 5},   // places 11/12
    {10, 5, 5},  // places 15/16
    {11, 4, 4},  // places 19/20
    {12, 3, 3},  // places 23/24
}};

}  // namespace

int top48Round(const engine::DrawDef& d, int matchSetz, engine::Side side) {
    if (d.letter != 'P') {
        if (side == engine::Side::Player) return 1;
        // The match row lies one level above its two winner slots.
        return engine::mal(matchSetz);
    }
    for (const PlacementRounds& p : kPlacement)
        if (p.d3 == d.d3) return side == engine::Side::Player ? p.firstRound : p.finalRound;
    return 0;
}

QString top48RoundText(const output::SheetPair& p) {
    const int r = top48Round(*p.match.draw, p.match.matchSetz, p.match.side);
    return r > 0 ? QStringLiteral("Runde %1").arg(r) : QString();
}

QString top48GroupText(const engine::PartitionRef& part) {
    const bool women = part.def->d1 == 'D';
    const bool lower = part.def->d2 == "un";
    return QStringLiteral("TOP48") + (women ? QStringLiteral("w  ") : QStringLiteral("m  ")) +
           (lower ? QStringLiteral("Platz 25-48") : QStringLiteral("Platz  1-24"));
}

QString top48SheetCode(int numberA, int numberB, QChar d1, int d3, const QString& d2) {
    const QChar half = d2.trimmed() == u"ob" ? u'M' : u'N';
    return output::topSheetCode(half, numberA, numberB, d1, d3);
}

output::SheetSystem top48SheetSystem(const engine::PartitionRef& part) {
    output::SheetSystem s;
    s.layout = part.layout;
    s.gruppe = top48GroupText(part);
    s.roundText = top48RoundText;
    s.code = [](int a, int b, const store::Table& t, int row) {
        const QString d1 = t.trimmed(row, "D_1");
        return top48SheetCode(a, b, d1.isEmpty() ? QChar(u'H') : d1[0], int(t.intOr0(row, "D_3")),
                              t.text(row, "D_2"));
    };
    return s;
}

}  // namespace knockout::top48
