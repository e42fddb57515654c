/*
 * Describes the plain list: nine columns led by the running number, with neither block nor group
 * lines, so the total at the end is its only count.
 */
#include "participants/layouts/tln_allg_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_allg_g() {
    ListSpec list;
    list.name = QStringLiteral("Tln_allg_g");
    list.title = QStringLiteral("Teilnehmerliste");
    list.columns = {runningNumberColumn(), groupColumn(), startNumberColumn(),
                    nameColumn(),          clubColumn(),  districtColumn(),
                    ageClassColumn(),      bornColumn(),  pointsColumn()};
    return participantList(list);
}

}  // namespace participants::layouts
