/*
 * Supplies the sixteen-player texts and codes that the shared sheet builder asks for.
 * ko16SheetSystem binds them to one half of one discipline; the builder then calls roundText,
 * zusatz and code for its pairs and rows. The code has to keep its fixed layout of nine letters,
 * since the scanner reads it back.
 */
#include "knockout/sixteen/ko16_sheets.h"

#include "knockout/output/sheet_code.h"

namespace knockout::sixteen {

namespace {

bool isFinal(const engine::MatchSlots& m) {
    return m.matchSetz == m.draw->finalSetz();
}

}  // namespace

QString ko16RoundText(const output::SheetPair& p) {
    const engine::MatchSlots& m = p.match;
    int round = 0;
    if (m.draw->letter != 'P') {
        // The match row lies one level above its two winner slots.
        round = m.side == engine::Side::Player ? 1 : engine::mal(m.matchSetz);
    } else if (m.draw->size == 2) {
        round = 4;  // the placement finals
    } else {
        round = isFinal(m) ? 4 : 3;  // the four-player placement draws
    }
    return QStringLiteral("Runde %1").arg(round);
}

QString ko16Zusatz(const output::SheetPair& p, bool batch, QChar d1) {
    const engine::MatchSlots& m = p.match;
    // Matches before the final of their own block get no addition.
    if (!isFinal(m)) return {};
    if (m.draw->d3 == 1) {
        if (!batch) return QStringLiteral("Finale");
        return (d1 == u'H' ? QStringLiteral("Haupt-") : QStringLiteral("Trost-")) +
               QStringLiteral("Finale");
    }
    const int place = m.draw->finalPlace;
    return QStringLiteral("Platz %1+%2").arg(place).arg(place + 1);
}

QString ko16GroupText(const QString& heading, QChar d1) {
    return heading.trimmed() +
           (d1 == u'H' ? QStringLiteral("  (Haupt)") : QStringLiteral("  (Trost)"));
}

QChar ko16Section(QChar d1, int d3) {
    // Blocks other than 1 and 2 share the third letter: a consolation match of block 7 gets H + 2
    // = J.
    const int offset = d3 == 1 ? 0 : d3 == 2 ? 1 : 2;
    return QChar(char16_t((d1 == u'H' ? u'E' : u'H') + offset));
}

QString barcode_schiri(int d0, int a, int b, QChar d1, int d3) {
    // Each number must fit its fixed width of 2, 3 and 3 digits, or the section letter would move
    // from the ninth position; an unfit one yields an empty code.
    if (d0 < 1 || d0 > 99 || a < 1 || a > 999 || b < 1 || b > 999) return {};
    return output::digitLetters(d0, 2) + output::digitLetters(a, 3) + output::digitLetters(b, 3) +
           ko16Section(d1, d3);
}

output::SheetSystem ko16SheetSystem(const engine::PartitionRef& part, const QString& heading,
                                    bool satz4) {
    output::SheetSystem s;
    s.layout = part.layout;
    const QChar d1 = QChar(part.def->d1);
    s.gruppe = ko16GroupText(heading, d1);
    s.roundText = ko16RoundText;
    // d1 and d0 are captured by value, so the callbacks do not depend on part staying alive.
    s.zusatz = [d1](const output::SheetPair& p, bool batch) { return ko16Zusatz(p, batch, d1); };
    s.satz4 = satz4;
    const int d0 = part.d0;
    s.code = [d0, d1](int a, int b, const store::Table& t, int row) {
        // The block is read from the row itself, so one callback gives each match the section
        // letter of its own block.
        return barcode_schiri(d0, a, b, d1, int(t.intOr0(row, "D_3")));
    };
    return s;
}

}  // namespace knockout::sixteen
