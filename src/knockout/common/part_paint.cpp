/*
 * Reads one part of the bracket table and collects what its draw area should show, without
 * touching a widget. Each row can feed two slots: FD1 names the slot of the player in the row, FD2
 * the slot that shows Gew. The two are handled independently, so a row may fill one and not the
 * other.
 */
#include "knockout/common/part_paint.h"

namespace knockout {
namespace {

// Any state other than the two tested, an empty one included, gets the played colour.
QColor stateColor(const QString& state) {
    if (state == u"g+") return kReady;
    if (state == u"r+") return kCalled;
    return kPlayed;
}

}  // namespace

QString seedTip(const QString& name, const QString& club, const QString& district, int number) {
    if (number == 0) return {};
    QString tip = name.trimmed() + QStringLiteral(" ,") + club.trimmed();
    if (!district.trimmed().isEmpty()) tip += QStringLiteral("  (") + district.trimmed() + u')';
    return tip + QStringLiteral(" - (") + QString::number(number).rightJustified(3) + u')';
}

PartPaint paintPart(const store::Table& t, const engine::PartitionRef& part) {
    PartPaint out;
    for (int r = 1; r <= part.layout->partitionRows; ++r) {
        const int row = part.tableRow(r);
        // Ends at the first row outside the table, so a bracket with fewer rows than the layout
        // yields a partial paint instead of a bad read.
        if (row < 0 || row >= t.recordCount()) break;
        const QString fd1 = t.trimmed(row, "FD1").trimmed();
        const int d3 = int(t.intOr0(row, "D_3"));
        const int lfd = int(t.intOr0(row, "Lfd_nr"));
        if (!fd1.isEmpty() && lfd != -99) {
            out.slotPaints[fd1] = {t.trimmed(row, "Spi"), stateColor(t.trimmed(row, "Farb1"))};
            // A tip is added even when it is empty (number 0), because tips are matched to the
            // seed captions by order and a gap would shift the rest.
            if (d3 >= 1 && d3 <= 3) {
                out.seedTips.push_back(
                    seedTip(t.text(row, "Spi"), t.text(row, "Verein"), t.text(row, "Bezirk"), lfd));
            }
        }
        const QString fd2 = t.trimmed(row, "FD2").trimmed();
        if (fd2.isEmpty() || t.intOr0(row, "G_Nr1") == -99) continue;
        const QString gew = t.trimmed(row, "Gew");
        const QString farb2 = t.trimmed(row, "Farb2");
        QColor color = farb2 == u"ge" ? kFinal : stateColor(farb2);
        // A table marker overrides whatever colour Farb2 gave, so this test must come after it.
        if (gew.startsWith(u"<Tisch:")) color = kTableMarker;
        out.slotPaints[fd2] = {gew, color};
        // The line's name is the slot name with a V after its first letter: "R5" gives "RV5".
        if (t.trimmed(row, "R1") == u"#") out.redLines.push_back(fd2.left(1) + u'V' + fd2.mid(1));
        const QString result = t.trimmed(row, "Ergebnis").trimmed();
        if (!result.isEmpty()) out.results[fd2] = result;
    }
    return out;
}

}  // namespace knockout
