#pragma once

#include "platform/report_layout.h"

// The named print layouts of the group-stage evaluation page. platzieru reads the standings
// rows (place order); the game lists read the unlocked game rows, and spiel_m_erg also the
// standings memo as the value "cPlatz". All these read the value "xxGruppe". Einzelergebn_4
// lists the rows of the results-export comparison whose age class the results service did not
// take over.
namespace groupstage::layouts {

using platform::report::Layout;

Layout platzieru();
Layout spiel_m_erg();
Layout spiel_u_saetze();
Layout Einzelergebn_4();

// The two game lists, built by one function.
Layout gameResultLayout(bool singleGames);

}  // namespace groupstage::layouts
