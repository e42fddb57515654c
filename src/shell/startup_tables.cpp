/*
 * Writes seven tables into the folder, two of them behind an existence test and the other five
 * anew on every call.
 */
#include "shell/startup_tables.h"

#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace shell {

void createStartTables(const store::WorkFolder& folder) {
    using store::Table;
    auto path = [&](const char* name) { return folder.tablePath(QLatin1String(name)); };

    // Built by hand instead of with Table::create() because the PFAD row has to be in the table
    // before it is saved.
    if (!folder.tableExists(QLatin1String(tables::kSettings))) {
        Table settings(path(tables::kSettings), tables::settings());
        tables::writeSetting(settings, QStringLiteral("PFAD"), QLatin1String(kDefaultKoPath));
        settings.save();
    }
    // No existence test here, so rows left in these five by an earlier run are dropped.
    Table::create(path(tables::kGameTemplate), tables::gameTable());
    Table::create(path(tables::kGndKoExp), tables::gndKoExp());
    Table::create(path(tables::kTqGnd), tables::tqGnd());
    Table::create(path(tables::kEntryBuffer), tables::entryBuffer());
    Table::create(path(tables::kGndPlayer), tables::gndPlayer());
    if (!folder.tableExists(QLatin1String(tables::kSpezialTt)))
        Table::create(path(tables::kSpezialTt), tables::spezialTt());
}

}  // namespace shell
