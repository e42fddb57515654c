/*
 * Test-loads five tournament tables and gathers the message of each StoreError, to which
 * damagedStartText() then adds the repair advice.
 */
#include "shell/start_damage.h"

#include <QStringList>

#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace shell {

QString damagedStartTables(const store::WorkFolder& work) {
    QStringList reasons;
    for (const char* name : {tables::kTtAusw, tables::kTtAlle, tables::kRuvDef, tables::kTournament,
                             tables::kHptTroTisch}) {
        const QString table = QLatin1String(name);
        if (!work.tableExists(table)) continue;
        // The loaded table is dropped at once, since only a throw from load() matters. The try
        // sits inside the loop so that one damaged table does not hide the next.
        try {
            (void)store::Table::load(work.tablePath(table));
        } catch (const store::StoreError& e) {
            reasons << e.message();
        }
    }
    return reasons.join(u'\n');
}

// Meant for a non-empty damage text; the advice is appended whatever is passed in.
QString damagedStartText(const QString& damage) {
    return damage + QStringLiteral(
                        "\n\nMit beschädigten Tabellen kann das Programm nicht arbeiten. "
                        "Über „Backup / Restore“ eine Sicherung zurückladen; bis dahin öffnet "
                        "das Startfenster keinen anderen Bildschirm. Ohne Sicherung die "
                        "genannte Datei aus dem Turnier-Ordner entfernen: das Programm legt "
                        "sie dann leer neu an.");
}

}  // namespace shell
