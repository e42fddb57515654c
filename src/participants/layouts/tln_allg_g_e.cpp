#include "participants/layouts/tln_allg_g_e.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_allg_g_e() {
    ListSpec spec;
    spec.name = QStringLiteral("Tln_allg_g_e");
    spec.title = QStringLiteral("Teilnehmer der Gruppen");
    spec.lineAfterEachGroup = true;
    spec.columns = {runningNumberColumn(), groupColumn(), startNumberColumn(),
                    nameColumn(),          clubColumn(),  districtColumn(),
                    ageClassColumn(),      bornColumn(),  pointsColumn()};
    return participantList(spec);
}

}  // namespace participants::layouts
