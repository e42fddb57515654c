#pragma once

#include <QString>

#include "knockout/common/picker_caller.h"
#include "knockout/common/player_picker_host.h"
#include "knockout/engine/partition.h"
#include "platform/outcome.h"

// What a double click on a candidate does: the checks, the question before a taken slot gets
// another player, and the placement through the engine into the bracket row and the system's
// player table.
namespace knockout {

// A participant of the list, as a placement takes it over (texts trimmed).
struct Candidate {
    QString name, club, district, internalNr, ageGroup, player, birthYear;
};
Candidate candidateAt(const store::Table& cursor, int row);

// The bracket table of the caller as its window keeps it open; opened there when the window
// has not, nullptr when there is none yet. Throws store::StoreError when it cannot be read.
store::Table* openBracket(PlayerPickerHost& host);

struct PlacementPlan {
    // Close: nothing to do (no such discipline, part or slot). Show: refused with the message.
    // Ask: the question before replacing; Yes places. Place: go on.
    enum class Step { Close, Show, Ask, Place } step = Step::Close;
    platform::Message message;
    engine::PartitionRef part;
    engine::SlotName slot;
    SlotNumbers numbers;
    QString discipline;  // the discipline's caption (`Bemerkung`), main/consolation only
};

PlacementPlan planPlacement(PlayerPickerHost& host, const Candidate& candidate);

// Places the candidate on the planned slot (step Place, or Ask answered Yes): the bracket row
// and the player table, created when missing, both written to disk; then the caller's change
// flags. A refusal or a failed write leaves every table as it was.
platform::Outcome place(PlayerPickerHost& host, const PlacementPlan& plan,
                        const Candidate& candidate);

}  // namespace knockout
