/*
 * Brings the window's tables up to date through the shared upgrade and tidy routines, adding only
 * its own rule for emptying an upgraded bracket.
 */
#include "knockout/sixteen/sixteen_tables.h"

#include "knockout/common/player_tables.h"
#include "store/dbf_table.h"

namespace knockout::sixteen {

void upgradeBracket(const store::WorkFolder& work) {
    upgradeBracketTable(work, QLatin1String(kKoHptTro), [](store::Table& fresh) {
        // All three conditions must hold, so a longer table or a numbered first row keeps its
        // rows.
        if (fresh.recordCount() == 96 && fresh.intOr0(0, "D_0") == 0 &&
            fresh.trimmed(0, "Bemerkung").trimmed().isEmpty())
            fresh.zap();
    });
}

void tidyPlayerTables(const store::WorkFolder& work) {
    for (const char* name : {kTlnHaupt, kTlnTrost})
        tidyPlayerTable(work, QLatin1String(name), tlnHauptTrostRecord());
}

}  // namespace knockout::sixteen
