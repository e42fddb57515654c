#include "knockout/top24a/top24a_sheets.h"

#include "knockout/engine/tree.h"
#include "knockout/output/place_caption.h"
#include "knockout/output/sheet_code.h"

namespace knockout::top24a {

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

QString top24aSheetCode(int numberA, int numberB, QChar d1, int d3) {
    return output::topSheetCode(u'K', numberA, numberB, d1, d3);
}

output::SheetSystem top24aSheetSystem(const engine::PartitionRef& part) {
    output::SheetSystem s;
    s.layout = part.layout;
    s.gruppe = top24aGroupText(part);
    s.roundText = top24aRoundText;
    s.code = [](int a, int b, const store::Table& t, int row) {
        const QString d1 = t.trimmed(row, "D_1");
        return top24aSheetCode(a, b, d1.isEmpty() ? QChar(u'H') : d1[0], int(t.intOr0(row, "D_3")));
    };
    return s;
}

}  // namespace knockout::top24a
