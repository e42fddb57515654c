/*
 * Defines the fields of the Top player list and checks whether an existing file is long enough in
 * its header to hold them, reporting trouble as text instead of throwing a StoreError.
 */
#include "knockout/engine/player_list_record.h"

#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/store_error.h"

namespace knockout::engine {

const store::Layout& playerListRecord() {
    // Parsed once, on the first call; later calls return the same object, so the reference stays
    // valid.
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        LfdNr       N 3
        Name_a      C 22
        Verein_a    C 14
        Bezirk_a    C 5
        Geb_Jahr_a  C 4
        KO_Gruppe   C 20
        InterNr_a   C 13
        Ak_Group_a  C 20
        Player_a    C 10
        Gruppe      C 4
        L_Nachname  C 30
        L_Vorname   C 25
        L_Verein    C 30
    )"));
    return l;
}

std::optional<QString> playerListProblem(const store::WorkFolder& folder, const QString& name) {
    if (!folder.tableExists(name)) return std::nullopt;
    try {
        const store::Table t = store::Table::load(folder.tablePath(name));
        // A dBASE header grows with each field, so a shorter one means fewer than these 13 fields.
        // Names and widths are not compared.
        if (t.headerSize() < store::Table::headerSize(playerListRecord().size()))
            return QStringLiteral("Die Tabelle „%1“ hat einen älteren Aufbau.").arg(name);
    } catch (const store::StoreError& e) {
        return QStringLiteral("Die Tabelle „%1“ kann nicht gelesen werden:\n%2")
            .arg(name, e.message());
    }
    return std::nullopt;
}

}  // namespace knockout::engine
