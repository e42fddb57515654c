#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "knockout/engine/partition.h"
#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

#include "knockout/common/discipline_kind.h"

// Filling one draw of a main and consolation discipline from the group standings: the
// qualifiers of the groups assigned in `Ruv_Def` by their quotas, seeded into the first-round
// slots by the seeding table (`G8_16ER` for sixteen, `G2_08ER` for eight players), written into
// the participant file and the bracket rows.
namespace knockout {

// A qualifier on its way into the draw: its group result and the slot it is given.
struct DrawEntrant {
    QString name, club, district, gruppe;
    QString punkte, saetze, sDif;
    int place = 0;    // `Platz`: position among the players taken from the group
    int group00 = 0;  // `Gruppe00`: position of the group among those that delivered
    QString player, ageGroup, internalNr, birthYear;
    int setz = 0;  // 0: no slot
    bool done = false;
};

struct Collected {
    std::vector<DrawEntrant> rows;
    std::vector<platform::Message> messages;  // in the order the operator meets them
};

// The qualifiers of the discipline's main ("H") or consolation ("T") draw, groups evaluated
// where their marks are stale. At most the draw's size; the groups beyond are named in a
// message.
Collected collectQualifiers(const store::WorkFolder& work, DrawKind kind, bool mainDraw,
                            int discipline);

// Gives each qualifier his slot (`setz`) from the seeding table's column for the number of
// groups that delivered. More than eight groups: the message, and nobody is seeded.
std::vector<platform::Message> seedQualifiers(std::vector<DrawEntrant>& rows,
                                              const store::Table& seedingTable);

// The player number of a qualifier in the draw; 0 for one without a slot, who names nobody.
int playerNumber(DrawKind kind, const DrawEntrant& q, bool mainDraw);

// The discipline's rows of the participant file replaced by the qualifiers. The eight-player
// file holds both draws and replaces only the rows of this draw (`Hpt_Tro`).
void writeParticipants(store::Table& players, DrawKind kind, const std::vector<DrawEntrant>& rows,
                       bool mainDraw, int discipline, const QString& heading);

// The seeded qualifiers into the first-round rows of the half.
void writeIntoDraw(store::Table& bracket, DrawKind kind, const engine::PartitionRef& half,
                   const std::vector<DrawEntrant>& rows, bool mainDraw);

// The message naming the qualifiers who got no slot; nothing when every one has his slot.
std::optional<platform::Message> unplacedMessage(const std::vector<DrawEntrant>& rows);

// The whole fill of one draw: the qualifiers collected, seeded by the system's seeding table and
// written into the participant file (players, asked for only when there are qualifiers) and,
// when the seeding refused nobody, into the draw's first-round rows. The messages in the order
// the operator meets them.
std::vector<platform::Message> fillFromStandings(const store::WorkFolder& work, DrawKind kind,
                                                 bool mainDraw, int discipline,
                                                 const QString& heading,
                                                 const std::function<store::Table*()>& players,
                                                 store::Table& bracket,
                                                 const engine::PartitionRef& half);

}  // namespace knockout
