#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/part_captions.h"
#include "knockout/engine/engine.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// Seeding one preliminary group into the Top48 draw: its places 1-3 into the part of places
// 1-24 and its places 4-6 into the part of places 25-48 of one sex, each at the start slots of
// the group's letter in the R, S and F draws.
namespace knockout {

// The start slots of the letter of list k (1 = A .. 8 = H), in the order R, S, F draw.
std::array<engine::SlotName, 3> seedSlots(int k);
QChar letterOf(int k);

// The operator's answer to the replacement question of one choice: "", "JA" or "NEIN".
struct OverrideAnswer {
    QString value;
};

struct SeedOutcome {
    bool bracketChanged = false;
    bool playersChanged = false;
    // Slots whose match is called or played: another player is never put there. For the
    // operator, one line each.
    QStringList inPlay;
};

// A standings row as a player of the draw; the long names from the person table when it holds
// the internal number.
engine::PlayerData standingsPlayer(const store::Table& standings, int row, const QString& group,
                                   const store::WorkFolder& folder);

// cbo_nach_top48: places half+1 .. half+3 of the standings (as far as they reach) into the
// letter's start slots of the part. An empty slot takes its player; the same player (the first
// 20 characters of the name) stays; another player is replaced after the operator's yes, asked
// once per choice and remembered in the answer.
SeedOutcome seedGroup(engine::Engine& engine, const store::Table& bracket,
                      const engine::PartitionRef& part, const store::Table& standings,
                      const QString& group, int k, Half half, OverrideAnswer& answer,
                      engine::Prompts& prompts, const store::WorkFolder& folder);

// The group's seat count in the group list; nothing when the list does not hold the group.
std::optional<int> listedSeats(const store::WorkFolder& work, const QString& code);

// The place list of a group button: "Platzierungen der Gruppe:  '<code>'", an empty line and
// its first six places, each as place, name and club; whenShown follows when at least one place
// was shown.
QString groupPlacesText(const store::WorkFolder& work, const QString& code,
                        const QString& whenShown = {});

// The standings of the chosen group, evaluated first, with what the operator is to be told:
// the evaluation's messages, and why there are none for a collective umpire-sheet group or a
// group that has no standings. No standings for a group without a table.
struct ChosenStandings {
    std::optional<store::Table> standings;
    std::vector<platform::Message> messages;
};
ChosenStandings chosenGroupStandings(followup::EvaluationMarks& marks,
                                     const store::WorkFolder& work, const QString& code);

// The replacement question of a choice; first: the differing slot is that of place 1 or 4.
QString replacementQuestion(QChar letter, const QString& group, bool first);

}  // namespace knockout
