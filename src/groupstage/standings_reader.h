#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// The one reader of the standings tables ENDE_<group>, and the quota rule by which the later
// stages take their players from them.
namespace groupstage {

// One row of a standings table; texts as stored, with their trailing blanks.
struct PlacedPlayer {
    QString platz, gruppe;  // the place and the group code as stored
    QString name, club, district, internalNr, ageGroup, player, birthYear;
    long long nr = 0;  // the start number in the group
    long long punktA = 0, punktB = 0, satzA = 0, satzB = 0, satzDiff = 0;

    // As the qualifier lists store them: points and games as " 8:2" (won right-aligned in two,
    // lost without blanks), the difference right-aligned in three so that "-12" keeps its sign
    // and its order.
    QString punkte() const;
    QString saetze() const;
    QString sDif() const;
};

// The live rows of a loaded standings table in place order, which is the order of its place
// text (" 1" .. "20") and, in a table this program wrote, also its record order.
std::vector<int> placeOrder(const store::Table& t);

// The rows of ENDE_<group> in place order, deleted rows left out; nothing when the group has no
// standings table. A table written before the player fields were added reads them as empty. A
// damaged table throws store::StoreError naming it.
std::optional<std::vector<PlacedPlayer>> readStandingsTable(const store::WorkFolder& work,
                                                            const QString& group);

// The places a group's quota takes: from `skip` on, at most `count` of them.
struct Quota {
    int skip = 0;
    std::size_t count = 0;
};

// q > 0: the first q places; 0: nobody; q < 0: the places from -q on, all of them, or -q - 1
// of them where the consolation draw takes as many as the quota names.
Quota quotaOf(int q, bool asManyAsQuota = false);

// The places of the standings the quota takes, in place order.
std::vector<PlacedPlayer> takenByQuota(const std::vector<PlacedPlayer>& places, Quota quota);

}  // namespace groupstage
