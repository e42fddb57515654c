/*
 * Writes a list of upload rows to a table in the working folder, one record per row in list order,
 * and hands the table back. The caller names the table, so the same layout serves a single
 * collector's rows and those of a combined run. The values are copied as the collectors left them,
 * except for the difference of the two totals, which is worked out here.
 */
#include "upload/ko_export_table.h"

#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace upload {

store::Table writeKoExport(const store::WorkFolder& work, const QString& table,
                           const std::vector<UploadRow>& rows) {
    store::Table t(work.tablePath(table), tables::gndKoExp());
    for (const UploadRow& r : rows) {
        const int i = t.appendBlank();
        t.setText(i, "bemerkung", r.bemerkung);
        t.setText(i, "gruppe", r.gruppe);
        t.setInteger(i, "spiel", r.spiel);
        t.setInteger(i, "runde", r.runde);
        t.setInteger(i, "nr_a", r.nrA);
        t.setText(i, "name_a", r.nameA);
        t.setInteger(i, "nr_b", r.nrB);
        t.setText(i, "name_b", r.nameB);
        t.setInteger(i, "g_nr", r.gNr);
        t.setText(i, "gewinner", r.gewinner);
        t.setText(i, "ergebnis", r.ergebnis);
        t.setInteger(i, u"SÄTZE", r.saetze);
        t.setInteger(i, "satz_a", r.satzA);
        t.setInteger(i, "satz_b", r.satzB);
        t.setInteger(i, "punkt_a", r.punktA);
        t.setInteger(i, "punkt_b", r.punktB);
        // Seen from A's side: 3 against 1 gives 2, 1 against 3 gives -2.
        t.setInteger(i, "satz_diff", r.satzA - r.satzB);
        // The bound has to fit both r.satz and kGameFields; a game beyond the result's last one
        // goes out as an empty text.
        for (int k = 0; k < 7; ++k) t.setText(i, kGameFields[k], r.satz[k]);
        t.setText(i, "verein_a", r.clubA);
        t.setText(i, "verein_b", r.clubB);
        t.setText(i, "ak_group_a", r.ageGroupA);
        t.setText(i, "ak_group_b", r.ageGroupB);
        t.setText(i, "player_a", r.playerA);
        t.setText(i, "internr_a", r.internalNrA);
        t.setText(i, "player_b", r.playerB);
        t.setText(i, "internr_b", r.internalNrB);
        t.setInteger(i, "ok", r.ok);
        t.setText(i, "type0", r.type0);
        t.setText(i, "internr_a2", r.internalNrA2);
        t.setText(i, "internr_b2", r.internalNrB2);
        t.setInteger(i, "pnr_a2", r.pnrA2);
        t.setInteger(i, "pnr_b2", r.pnrB2);
    }
    t.save();
    return t;
}

}  // namespace upload
