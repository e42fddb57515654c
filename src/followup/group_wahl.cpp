/*
 * Loads the group list's table into choice rows and holds the one shared list, created on first
 * use and changed through its reference.
 */
#include "followup/group_wahl.h"

#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace followup {

std::vector<WahlRow> buildAWahl(const store::WorkFolder& work) {
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return {};
    return buildAWahl(store::Table::load(path)).rows;
}

std::vector<WahlRow>& aWahl() {
    static std::vector<WahlRow> list;
    return list;
}

}  // namespace followup
