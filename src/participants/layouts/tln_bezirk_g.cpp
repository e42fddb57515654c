#include "participants/layouts/tln_bezirk_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_bezirk_g() {
    ListSpec spec;
    spec.name = QStringLiteral("Tln_bezirk_g");
    spec.title = QStringLiteral("Teilnehmer nach Bezirk/Bemerkung");
    spec.block = Block{QStringLiteral("bezirk"), QStringLiteral("Bezirk/Bem.: ")};
    spec.columns = {groupColumn(),    startNumberColumn(), nameColumn(),  clubColumn(),
                    ageClassColumn(), bornColumn(),        pointsColumn()};
    return participantList(spec);
}

}  // namespace participants::layouts
