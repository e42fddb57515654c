/*
 * Computes the database keys of a draw part and the label texts that change between the upper and
 * lower half. The enum value of the half, 0 or 3, doubles as the amount added to group digits, so
 * changing it changes the captions.
 */
#include "knockout/common/part_captions.h"

#include "knockout/common/draw_board.h"

namespace knockout {

int Part::offset() const {
    // Sex selects a block of 160 and half a step of 80 within it: women's lower half gives 160 +
    // 80 = 240.
    return (sex == Sex::Men ? 0 : 160) + (half == Half::Upper ? 0 : 80);
}

std::string Part::key() const {
    return (d1() + u'/' + d2()).toStdString();
}

QString Part::filter() const {
    return QStringLiteral("D_1 = \"%1\" AND D_2 = \"%2\"").arg(d1(), d2());
}

std::vector<Caption> partCaptions(Half half) {
    const int h = static_cast<int>(half);
    std::vector<Caption> out;
    // Seed captions: the letter stays, the digit is the draw's group place in this half.
    for (const CaptionDef& c : top48Board().captions) {
        // Takes names such as "N11"; "N_1" also has three characters but fails the digit test.
        if (c.name.size() != 3 || !c.name.startsWith(u'N') || !c.name[1].isDigit()) continue;
        const int z = c.name[1].digitValue();
        out.push_back({c.name, c.initial.left(1) + QString::number(z + h)});
    }
    const int first = half == Half::Upper ? 1 : 25;
    for (int k = 1; k <= 12; ++k) {
        // Pairs of neighbouring places: in the lower half k = 12 gives 25 + 22 = 47, so "47 + 48".
        const int m = first + 2 * (k - 1);
        out.push_back(
            {QStringLiteral("N_%1").arg(k), QStringLiteral("Platz   %1 + %2").arg(m).arg(m + 1)});
    }
    const char* pairs[] = {"C%1-F%1", "G%1-B%1", "A%1-H%1", "E%1-D%1"};
    for (int k = 0; k < 8; ++k) {
        // The first four captions use group digit 1, the next four 2, shifted by the half: k = 5
        // in the lower half gives "G5-B5", as arg fills both markers.
        const int d = (k < 4 ? 1 : 2) + h;
        out.push_back(
            {QStringLiteral("N__%1").arg(k + 1), QString::fromLatin1(pairs[k % 4]).arg(d)});
    }
    const QString range = half == Half::Upper ? QStringLiteral("1-24") : QStringLiteral("25-48");
    const char* heads[] = {"A -Teil  ", "B -Teil  ", "C -Teil  "};
    for (int k = 0; k < 3; ++k)
        out.push_back({QStringLiteral("N___%1").arg(k + 1), QString::fromLatin1(heads[k]) + range});
    return out;
}

}  // namespace knockout
