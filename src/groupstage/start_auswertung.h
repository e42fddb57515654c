#pragma once

#include <QString>
#include <vector>

#include "platform/messages.h"
#include "store/work_folder.h"

namespace groupstage {

// What start_auswertung did.
struct GroupEvaluation {
    bool written = false;  // ENDE_<group> holds the new standings
    // For the operator, shown by the caller: the table could not be read, or totally equal
    // players lack the game scores their comparison needs.
    std::vector<platform::Message> messages;
};

// Evaluates one group for a screen that needs its standings table: writes ENDE_<group>. An
// empty group code does nothing. winningGames is taken for the callers' sake and not used. A
// group whose table could not be read has no new standings, and the message says why.
GroupEvaluation start_auswertung(const store::WorkFolder& work, const QString& group, int seats,
                                 int winningGames);

// The same with the bytes of the game table's file as the caller has read them from gamesPath,
// the file the group's code names.
GroupEvaluation start_auswertung(const store::WorkFolder& work, const QString& group, int seats,
                                 int winningGames, const QString& gamesPath,
                                 const QByteArray& gamesBytes);

}  // namespace groupstage
