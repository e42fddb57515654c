#include "participants/layouts/tln_allg_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_allg_g() {
    ListSpec spec;
    spec.name = QStringLiteral("Tln_allg_g");
    spec.title = QStringLiteral("Teilnehmerliste");
    spec.columns = {runningNumberColumn(), groupColumn(), startNumberColumn(),
                    nameColumn(),          clubColumn(),  districtColumn(),
                    ageClassColumn(),      bornColumn(),  pointsColumn()};
    return participantList(spec);
}

}  // namespace participants::layouts
