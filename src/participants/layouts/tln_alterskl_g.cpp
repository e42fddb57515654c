#include "participants/layouts/tln_alterskl_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_alterskl_g() {
    ListSpec spec;
    spec.name = QStringLiteral("Tln_alterskl_g");
    spec.title = QStringLiteral("Teilnehmer nach Altersklasse");
    spec.block = Block{QStringLiteral("ak"), QStringLiteral("Altersklasse: ")};
    spec.columns = {groupColumn(),    startNumberColumn(), nameColumn(),  clubColumn(),
                    districtColumn(), bornColumn(),        pointsColumn()};
    return participantList(spec);
}

}  // namespace participants::layouts
