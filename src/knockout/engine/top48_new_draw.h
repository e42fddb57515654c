#pragma once

#include "knockout/engine/prompts.h"
#include "store/session.h"

namespace knockout::engine {

// Whether a Top48 that is there but no whole draw may be replaced: only after the operator said
// yes to the question the first call returned.
enum class Rebuild { OnlyWhenMissing, OperatorSaidYes };

struct NewDraw {
    enum class Outcome {
        Built,    // the draw was made anew and its work tables emptied
        Present,  // a whole draw is there and open; nothing was written
        Refused,  // Top48 is there but no whole draw; nothing was written
    };
    Outcome outcome = Outcome::Present;
    Question question;            // when refused: what to ask, naming the table
    bool bracketChanged = false;  // the next repaint copies Top48 to the display folder
    bool playersChanged = false;  // the same for Top48Spieler
};

// The Top48 draw on disk, built only when the file is missing: the player list and the umpire
// sheets emptied, every table of the occupancy freed, the names of the places list blanked,
// then the 320 bracket rows written. The session's tables are closed first and Top48 is left
// open in it. A Top48 of another layout, another row count or one that cannot be read is
// replaced only with OperatorSaidYes.
NewDraw ko_feld_neu(store::Session& session, Rebuild rebuild = Rebuild::OnlyWhenMissing);

}  // namespace knockout::engine
