/*
 * Stores one pick by loading the table, or starting it from its definition when the folder has
 * none, then overwriting the matching row or appending one, and saving.
 */
#include "knockout/common/special_picks.h"

#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace knockout {

void saveSpecialPick(const store::WorkFolder& work, const QString& kind, bool women, int k,
                     const QString& group) {
    const QString name = QLatin1String(tables::kSpezialTt);
    store::Table t = work.tableExists(name)
                         ? store::Table::load(work.tablePath(name))
                         : store::Table(work.tablePath(name), tables::spezialTt());
    int row = -1;
    // The first match ends the search. Deleted rows are passed over, so a deleted pick is not
    // revived but gets a new row.
    for (int r = 0; r < t.recordCount() && row < 0; ++r)
        if (!t.isDeleted(r) && t.trimmed(r, "turnierart").trimmed() == kind &&
            t.isTrue(r, "fem") == women && t.intOr0(r, "zusatz") == k)
            row = r;
    if (row < 0) row = t.appendBlank();
    t.setLogical(row, "fem", women);
    t.setText(row, "vorrunde", group);
    t.setInteger(row, "zusatz", k);
    t.setText(row, "turnierart", kind);
    t.save();
}

}  // namespace knockout
