/*
 * Supplies the texts and codes printed on the umpire sheets and bundles them for each half.
 * ko8SheetSystem ties the functions for round, addition and code to one half and discipline, and
 * ko8SheetHalves does so for both draws. The sheet code calls them back for each pair, so they
 * work from their arguments and captured values alone.
 */
#include "knockout/eight/ko8_sheets.h"

#include "knockout/engine/ko8_layout.h"
#include "knockout/output/sheet_code.h"
#include "knockout/sixteen/ko16_sheets.h"

namespace knockout::eight {

namespace {

bool isFinal(const engine::MatchSlots& m) {
    return m.matchSetz == m.draw->finalSetz();
}

}  // namespace

QString ko8RoundText(const output::SheetPair& p) {
    const engine::MatchSlots& m = p.match;
    int round = 0;
    // Only draws other than the placement ones can give round 1. A placement match is in round 3
    // if it is a final or a draw of two, otherwise in round 2.
    if (m.draw->letter != 'P')
        // The match row lies one level above its two winner slots.
        round = m.side == engine::Side::Player ? 1 : engine::mal(m.matchSetz);
    else if (m.draw->size == 2)
        round = 3;  // the placement finals
    else
        round = isFinal(m) ? 3 : 2;  // the placement draw for places 5-8
    return QStringLiteral("Runde %1").arg(round);
}

QString ko8Zusatz(const output::SheetPair& p) {
    const engine::MatchSlots& m = p.match;
    if (!isFinal(m)) return {};
    // Tested before the place text, so the main final reads "Finale" and not "Platz 1+2". A final
    // place of 3 gives "Platz 3+4".
    if (m.draw->d3 == 1) return QStringLiteral("Finale");
    const int place = m.draw->finalPlace;
    return QStringLiteral("Platz %1+%2").arg(place).arg(place + 1);
}

QChar ko8Section(QChar d1, int d3) {
    return QChar(char16_t((d1 == u'H' ? u'A' : u'C') + (d3 <= 3 ? 0 : 1)));
}

QString barcode_schiri(int d0, int a, int b, QChar d1, int d3) {
    // The limits are what two and three digits can hold. Discipline 7 with players 3 and 21 is
    // coded from 07, 003 and 021 plus the section, nine letters in all; a larger number would
    // break that fixed length.
    if (d0 < 1 || d0 > 99 || a < 1 || a > 999 || b < 1 || b > 999) return {};
    return output::digitLetters(d0, 2) + output::digitLetters(a, 3) + output::digitLetters(b, 3) +
           ko8Section(d1, d3);
}

output::SheetSystem ko8SheetSystem(const engine::PartitionRef& half, const QString& heading,
                                   bool satz4) {
    output::SheetSystem s;
    s.layout = half.layout;
    const QChar d1 = QChar(half.def->d1);
    s.gruppe = sixteen::ko16GroupText(heading, d1);
    s.roundText = ko8RoundText;
    s.zusatz = [](const output::SheetPair& p, bool) { return ko8Zusatz(p); };
    s.satz4 = satz4;
    const int d0 = half.d0;
    s.code = [d0, d1](int a, int b, const store::Table& t, int row) {
        // The section depends on the draw of the row, so D_3 is read for each sheet.
        return barcode_schiri(d0, a, b, d1, int(t.intOr0(row, "D_3")));
    };
    return s;
}

std::vector<output::SheetHalf> ko8SheetHalves(const store::Table& t, int d0, const QString& heading,
                                              bool satz4) {
    std::vector<output::SheetHalf> out;
    for (const char* key : {"H", "D"}) {
        const auto part = engine::findPartition(t, engine::ko8System(), key, d0).ref;
        if (!part) return {};
        out.push_back({*part, ko8SheetSystem(*part, heading, satz4)});
    }
    return out;
}

}  // namespace knockout::eight
