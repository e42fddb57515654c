#include "participants/layouts/tln_verein_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_verein_g() {
    ListSpec spec;
    spec.name = QStringLiteral("Tln_verein_g");
    spec.title = QStringLiteral("Teilnehmer nach Verein");
    spec.block = Block{QStringLiteral("verein"), QStringLiteral("Verein: ")};
    spec.columns = {nameColumn(),     groupColumn(), startNumberColumn(), ageClassColumn(),
                    districtColumn(), bornColumn(),  pointsColumn()};
    return participantList(spec);
}

}  // namespace participants::layouts
