#pragma once

#include <QString>
#include <optional>

#include "store/field.h"
#include "store/work_folder.h"

namespace knockout::engine {

// The player list of the Top systems (`Top48Spieler`, `Top24Spieler`, `Top24aSpieler`): the
// person behind each player number of the bracket.
const store::Layout& playerListRecord();

// What keeps the player list `name` of the folder from being opened as it stands, in German: a
// layout older than the current one, or a file that cannot be read. Nothing when the file is
// missing or current.
std::optional<QString> playerListProblem(const store::WorkFolder& folder, const QString& name);

}  // namespace knockout::engine
