#pragma once

#include <QString>
#include <optional>

#include "platform/messages.h"
#include "platform/outcome.h"
#include "platform/path_map.h"
#include "store/work_folder.h"

// The game table of a new follow-up group, built from its members in tt_alle by the program's
// game-table builder, and its row in the group list.
namespace followup {

inline constexpr const char* kNormalSchedule = "G_2_20ER.SYS";
inline constexpr const char* kTwoGroupSchedule = "EXT_2_20.SYS";

struct GameListRequest {
    QString name;  // the group's name as typed
    QString scheduleFile = QLatin1String(kNormalSchedule);
    int winningGames = 3;
    bool changedOrder = false;
};

// The question before a game table of that name is replaced; nothing when there is none.
std::optional<platform::Message> followUpOverwriteQuestion(const store::WorkFolder& work,
                                                           const QString& name);

// Builds the game table, registers the group (its rally-to-15 mode kept) and copies the group list
// to the display folder. Messages: the builder's refusal or the failure, or the success message.
platform::Outcome buildFollowUpGameList(const store::WorkFolder& work,
                                        const GameListRequest& request,
                                        const QString& displayDir = platform::displayFolder());

}  // namespace followup
