/*
 * Brings a tournament folder to the current table layouts. structurPruef() runs the steps in a
 * fixed order: it creates or migrates the main tables, prunes the group list, adds the missing
 * fixed tables and finally rebuilds the table occupancy. Migration is decided by the header size
 * alone, and the rows pass from the old table to a new one in memory before the file is replaced.
 * No step catches exceptions, so a table that fails to load ends the run there.
 */
#include "shell/structure_check.h"

#include <QFile>

#include "shell/age_classes.h"
#include "shell/group_files.h"
#include "shell/occupancy_rebuild.h"
#include "shell/schedule_tables.h"
#include "shell/seeding_tables.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/session.h"

namespace shell {
namespace {

using store::Table;
using store::WorkFolder;

void createWhenMissing(const WorkFolder& folder, const char* name, const store::Layout& layout) {
    if (!folder.tableExists(QLatin1String(name)))
        Table::create(folder.tablePath(QLatin1String(name)), layout);
}

void pruneGroupList(const WorkFolder& folder) {
    Table t = Table::load(folder.tablePath(QLatin1String(tables::kTtAusw)));
    // The listing is a snapshot, which is enough because the loop itself creates and deletes no
    // files.
    const WorkFolder listed = folder.listed();  // one listing for every row
    bool marked = false;
    for (int r = 0; r < t.recordCount(); ++r) {
        // A code that may not name a file names no game table either.
        const QString code = fileSafeGroup(t.text(r, "gruppe"));
        // The empty test comes first, as an empty code would otherwise look for a file named just
        // ".dbf".
        if (code.isEmpty() || !listed.exists(code + QStringLiteral(".dbf"))) {
            // Rows are only marked here and packed after the loop, so the row numbers stay valid
            // while it runs.
            t.setDeleted(r, true);
            marked = true;
        }
    }
    if (marked) {
        t.pack();
        t.save();
    }
}

void rebuildTableOccupancy(const WorkFolder& folder) {
    const QString name = QLatin1String(tables::kHptTroTisch);
    if (!folder.tableExists(name)) return;
    store::Session session(folder);
    Table* occ = nullptr;
    // A header smaller than the current layout's means fewer fields: the table is then made anew
    // with 24 numbered rows instead of migrated. One of equal or larger size is opened as it is.
    if (store::readHeaderSize(folder.tablePath(name)) <
        store::headerSize(tables::hptTroTisch().size())) {
        occ = &session.create(name, tables::hptTroTisch());
        for (int i = 1; i <= 24; ++i) {
            const int r = occ->appendBlank();
            // Right-aligned in two characters, so 1 is stored as " 1" and 10 as "10".
            occ->setText(r, "tisch", QString::number(i).rightJustified(2, u' '));
        }
    } else {
        occ = &session.open(name);
    }
    occupancyRebuild()(session, *occ);
    session.closeAll();
}

}  // namespace

bool migrateWhenHeaderDiffers(const WorkFolder& folder, const QString& tableName,
                              const store::Layout& layout, const QString& tmpName) {
    const QString path = folder.tablePath(tableName);
    // The expected size follows from the number of fields, so a table with the right count is left
    // alone. The table must exist; the callers test that first.
    if (store::readHeaderSize(path) == store::headerSize(layout.size())) return false;
    const Table old = Table::load(path);
    // The rows stay in the temporary copy until the new table is complete; the old file is
    // replaced only by the finished new one.
    old.copyTo(folder.path(tmpName));
    Table fresh(path, layout);
    fresh.appendFrom(old);
    fresh.save();
    return true;
}

void iTtAlle(const WorkFolder& folder) {
    // Index entries refer to record numbers, so an index from before a migration would not fit the
    // rebuilt table. It is removed on every run, migrated or not.
    folder.remove(QStringLiteral("tt_alle.cdx"));
}

void structurPruef(const WorkFolder& folder, const QString& /*mode: START and RESTORE alike*/) {
    const QString tmp = QLatin1String(kMigrationTmp);
    auto createOrMigrate = [&](const char* name, const store::Layout& layout) {
        if (!folder.tableExists(QLatin1String(name)))
            Table::create(folder.tablePath(QLatin1String(name)), layout);
        else
            migrateWhenHeaderDiffers(folder, QLatin1String(name), layout, tmp);
    };

    createOrMigrate(tables::kTtAusw, tables::ttAusw());
    createOrMigrate(tables::kTtAlle, tables::ttAlle());
    iTtAlle(folder);
    // Must follow the tt_Ausw step above, because pruning loads that table and needs it to exist.
    pruneGroupList(folder);
    createOrMigrate(tables::kRuvDef, tables::ruvDef());

    // Same choice as in createOrMigrate, but with a temporary file name of its own.
    if (folder.tableExists(QLatin1String(tables::kTournament)))
        migrateWhenHeaderDiffers(folder, QLatin1String(tables::kTournament), tables::tournament(),
                                 QLatin1String(kTournamentTmp));
    else
        Table::create(folder.tablePath(QLatin1String(tables::kTournament)), tables::tournament());

    createWhenMissing(folder, tables::kPlayers, tables::players());
    createWhenMissing(folder, tables::kGruAnzeige, tables::gruAnzeige());
    writeAgeClassTable(folder);
    createSeedingTables(folder);
    createScheduleTables(folder);
    rebuildTableOccupancy(folder);
}

}  // namespace shell
