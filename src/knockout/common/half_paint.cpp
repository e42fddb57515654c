#include "knockout/common/half_paint.h"

namespace knockout {

QString seedNumberTip(const QString& name, const QString& club, const QString& district,
                      int number) {
    if (number <= 0) return {};
    QString tip = name.trimmed() + QStringLiteral(" ,") + club.trimmed();
    if (!district.trimmed().isEmpty()) tip += QStringLiteral("  (") + district.trimmed() + u')';
    return tip + QStringLiteral(" - (") + QString::number(number).rightJustified(2) + u')';
}

PartPaint paintHalf(const store::Table& t, const engine::PartitionRef& half) {
    // Slots, results and lines follow the same rules as in the Top windows; only the seed
    // numbers stand beside the sixteen start slots of block 1, by their `Setz_Nr`.
    PartPaint out = paintPart(t, half);
    out.seedTips.assign(16, QString());
    for (int r = 1; r <= half.layout->partitionRows; ++r) {
        const int row = half.tableRow(r);
        if (row < 0 || row >= t.recordCount()) break;
        if (t.intOr0(row, "D_3") != 1) continue;
        const int setz = int(t.intOr0(row, "Setz_Nr"));
        if (setz < 1 || setz > 16) continue;
        out.seedTips[setz - 1] = seedNumberTip(t.text(row, "Spi"), t.text(row, "Verein"),
                                               t.text(row, "Bezirk"), int(t.intOr0(row, "Lfd_nr")));
    }
    return out;
}

}  // namespace knockout
