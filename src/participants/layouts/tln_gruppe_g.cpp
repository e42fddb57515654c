#include "participants/layouts/tln_gruppe_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_gruppe_g() {
    ListSpec spec;
    spec.name = QStringLiteral("Tln_gruppe_g");
    spec.title = QStringLiteral("Teilnehmer nach Gruppen");
    spec.block = Block{QStringLiteral("gruppe"), QStringLiteral("Gruppe: ")};
    spec.columns = {startNumberColumn(), nameColumn(), clubColumn(),  districtColumn(),
                    ageClassColumn(),    bornColumn(), pointsColumn()};
    return participantList(spec);
}

}  // namespace participants::layouts
