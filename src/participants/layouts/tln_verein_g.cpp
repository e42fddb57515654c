/*
 * Blocks the list by verein and puts the name first, ahead of group and start number; the club
 * appears only in the heading, so rows must come sorted by it.
 */
#include "participants/layouts/tln_verein_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_verein_g() {
    ListSpec list;
    list.name = QStringLiteral("Tln_verein_g");
    list.title = QStringLiteral("Teilnehmer nach Verein");
    list.block = Block{QStringLiteral("verein"), QStringLiteral("Verein: ")};
    list.columns = {nameColumn(),     groupColumn(), startNumberColumn(), ageClassColumn(),
                    districtColumn(), bornColumn(),  pointsColumn()};
    return participantList(list);
}

}  // namespace participants::layouts
