/*
 * Updates or appends one row per given group in the place-offset table, which is held in memory
 * and saved once at the end.
 */
#include "followup/top/place_offsets.h"

#include "store/dbf_table.h"
#include "store/layout_text.h"

namespace followup {
namespace {

const store::Layout& offsetsLayout() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Gruppe C 4
        Platz  N 2
        Datum  D
        Klasse C 11
    )"));
    return l;
}

}  // namespace

// Only the rows; the expiry of an old file and the display copy come with the full version.
void writePlaceOffsets(const store::WorkFolder& work, const std::vector<PlaceOffset>& rows,
                       const QString& klasse, const QDate& today, const QString& displayDir) {
    Q_UNUSED(displayDir);
    // With no rows to write, a missing table is not created either.
    if (rows.empty()) return;
    const QString name = QString::fromLatin1(kPlaceOffsetsTable);
    const QString path = work.find(name);
    // A missing file starts as an empty table with the layout above; an existing one keeps the
    // layout it has.
    store::Table t =
        path.isEmpty() ? store::Table(work.path(name), offsetsLayout()) : store::Table::load(path);
    for (const PlaceOffset& o : rows) {
        const QString code = o.code.trimmed();
        int row = -1;
        // Rows appended in this run are searched too, so a code given twice, with offsets 8 and
        // then 16, leaves one row with 16.
        for (int r = 0; r < t.recordCount() && row < 0; ++r) {
            if (!t.isDeleted(r) && t.text(r, "Gruppe").trimmed() == code) row = r;
        }
        if (row < 0) row = t.appendBlank();
        t.setText(row, "Gruppe", code);
        t.setInteger(row, "Platz", o.offset);
        t.setDate(row, "Datum", today);
        t.setText(row, "Klasse", klasse.trimmed());
    }
    t.save();
}

}  // namespace followup
