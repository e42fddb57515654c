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
// The lists of the upload page: the games in the file, the games left out (both wide), the
// players without the service's data and the games between age classes (both narrow).
Layout Einzelergebn_1();
Layout Einzelergebn_2();
Layout No_Export_Tln();
Layout No_Export_Ak();
// The pairs of the combined upload's doubles check that the service does not know.
Layout ctt_Dopp_fehler();

// The two game lists, built by one function.
Layout gameResultLayout(bool singleGames);

}  // namespace groupstage::layouts
