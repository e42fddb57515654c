/*
 * Builds lookups from a start number to a person out of player tables. Both builders read their
 * table once into a hash, skip deleted rows and number 0, and let the first accepted row of a
 * number win. The hash then goes to byNumber, whose returned function is its owner, so the table
 * itself is no longer needed.
 */
#include "upload/top_player_list.h"

#include <QHash>
#include <memory>

#include "store/dbf_table.h"

namespace upload {

namespace {

PersonOf byNumber(std::shared_ptr<const QHash<int, KoPerson>> persons) {
    // The capture shares ownership, so the hash lives as long as any copy of the function. An
    // unknown number yields a default-constructed KoPerson.
    return [persons](int number) { return persons->value(number); };
}

}  // namespace

PersonOf topPlayerList(const store::WorkFolder& work, const QString& table) {
    auto persons = std::make_shared<QHash<int, KoPerson>>();
    if (work.tableExists(table)) {
        const store::Table list = store::Table::load(work.tablePath(table));
        for (int r = 0; r < list.recordCount(); ++r) {
            const int nr = static_cast<int>(list.intOr0(r, "LfdNr"));
            if (list.isDeleted(r) || nr == 0 || persons->contains(nr)) continue;
            // The internal number is read with text, not trimmed, unlike the other fields.
            persons->insert(nr, {list.trimmed(r, "Name_a"), list.trimmed(r, "Verein_a"),
                                 list.text(r, "InterNr_a"), list.trimmed(r, "Ak_Group_a"),
                                 list.trimmed(r, "Player_a")});
        }
    }
    return byNumber(std::move(persons));
}

PersonOf mainConsolationPlayers(const store::WorkFolder& work, const QString& table, int d0,
                                const QString& draw) {
    auto persons = std::make_shared<QHash<int, KoPerson>>();
    if (work.tableExists(table)) {
        const store::Table list = store::Table::load(work.tablePath(table));
        for (int r = 0; r < list.recordCount(); ++r) {
            const int nr = static_cast<int>(list.intOr0(r, "Lfd_Nr"));
            if (list.isDeleted(r) || nr == 0 || persons->contains(nr)) continue;
            // Rows of another discipline or draw never enter the hash, so they cannot occupy a
            // number that the wanted draw uses too.
            if (list.trimmed(r, "Disz").toInt() != d0) continue;
            if (!draw.isEmpty() && list.trimmed(r, "Hpt_Tro") != draw) continue;
            persons->insert(
                nr, {list.trimmed(r, "Name"), list.trimmed(r, "Verein"), list.text(r, "InternalNr"),
                     list.trimmed(r, "Age_Group"), list.trimmed(r, "Player")});
        }
    }
    return byNumber(std::move(persons));
}

}  // namespace upload
