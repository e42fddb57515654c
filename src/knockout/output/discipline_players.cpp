/*
 * Copies the matching players of one discipline, in their table order, into a new player list held
 * in memory; nothing is saved here.
 */
#include "knockout/output/discipline_players.h"

#include "knockout/engine/player_list_record.h"

namespace knockout::output {

store::Table disciplinePlayerList(const store::Table& tln, int d0, const QString& drawMark) {
    store::Table out(QStringLiteral("Spieler.dbf"), engine::playerListRecord());
    // A table without `Hpt_Tro` is not filtered by the mark at all.
    const bool checkDraw = !drawMark.isEmpty() && tln.hasField("Hpt_Tro");
    for (int r = 0; r < tln.recordCount(); ++r) {
        if (tln.isDeleted(r)) continue;
        // Text that is no number converts to 0, so it matches only when d0 is 0.
        if (tln.trimmed(r, "Disz").trimmed().toInt() != d0) continue;
        if (checkDraw && !tln.trimmed(r, "Hpt_Tro").startsWith(drawMark)) continue;
        const long long nr = tln.intOr0(r, "Lfd_Nr");
        if (nr <= 0) continue;
        const int o = out.appendBlank();
        out.setInteger(o, "LfdNr", nr);
        out.setText(o, "Name_a", tln.trimmed(r, "Name"));
        out.setText(o, "Verein_a", tln.trimmed(r, "Verein"));
        out.setText(o, "Bezirk_a", tln.trimmed(r, "Bezirk"));
    }
    return out;
}

}  // namespace knockout::output
