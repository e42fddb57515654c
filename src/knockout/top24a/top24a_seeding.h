#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "knockout/engine/engine.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Seeding one preliminary group into the Top24 variant A draws of one sex: its places 1-2 into
// draw R, 3-4 into draw S and 5-6 into draw F, at the start slots of the group's letter.
namespace knockout::top24a {

// The start slots of list k (1 = A .. 4 = D) for places 1 to 6.
std::array<engine::SlotName, 6> seedSlots(int k);

struct SeedOutcome {
    bool bracketChanged = false;
    bool playersChanged = false;
    // Slots whose match is called or played: their player is neither replaced nor removed.
    // For the operator, one line each.
    QStringList inPlay;
};

// The question before a slot's player is replaced, and before it is emptied because the group
// has no player for its place.
QString replaceQuestion(const QString& occupant, const QString& occupantClub,
                        const QString& newName, const QString& newClub);
QString leerfeldQuestion(const QString& occupant, const QString& occupantClub);

// Places 1-6 of the standings (as far as they reach) into the letter's start slots. An empty
// slot takes its player; the same player (number, name and club) stays; another player is
// replaced after the operator's yes. A place the group has no player for empties its slot after
// the operator's yes, its number leaving the player list with it.
SeedOutcome seedGroup(const engine::EngineTables& tables, const engine::PlayerRegistry* registry,
                      const engine::PartitionRef& part, const store::Table& standings,
                      const QString& group, int k, engine::Prompts& prompts,
                      const store::WorkFolder& folder);

// The choice of list k for the sex, stored in Spezial_tt (one row per sex and letter).
void speichernVorrunde(const store::WorkFolder& folder, bool women, int k, const QString& group);

}  // namespace knockout::top24a
