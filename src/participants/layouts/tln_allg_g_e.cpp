/*
 * Uses the same nine columns as Tln_allg_g but switches on the line after each group; rows must
 * come ordered by gruppe, or a group is cut by several lines.
 */
#include "participants/layouts/tln_allg_g_e.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_allg_g_e() {
    ListSpec list;
    list.name = QStringLiteral("Tln_allg_g_e");
    list.title = QStringLiteral("Teilnehmer der Gruppen");
    list.lineAfterEachGroup = true;
    list.columns = {runningNumberColumn(), groupColumn(), startNumberColumn(),
                    nameColumn(),          clubColumn(),  districtColumn(),
                    ageClassColumn(),      bornColumn(),  pointsColumn()};
    return participantList(list);
}

}  // namespace participants::layouts
