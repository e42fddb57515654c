#pragma once

#include "participants/participant_screen_actions.h"

namespace participants {

// The participant screen's operations as the program runs them: printed lists and the print
// dialog, the spreadsheet lists, the chosen-fields export, the age-class rename and the long
// names for certificates. Operations of subsystems not built yet keep their notice.
ParticipantScreenActions participantScreenActions();

}  // namespace participants
