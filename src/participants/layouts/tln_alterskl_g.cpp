/*
 * Blocks the list by ak, so the age class stands in the block heading and needs no column; rows
 * must come sorted by ak to give one block per class.
 */
#include "participants/layouts/tln_alterskl_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_alterskl_g() {
    ListSpec list;
    list.name = QStringLiteral("Tln_alterskl_g");
    list.title = QStringLiteral("Teilnehmer nach Altersklasse");
    list.block = Block{QStringLiteral("ak"), QStringLiteral("Altersklasse: ")};
    list.columns = {groupColumn(),    startNumberColumn(), nameColumn(),  clubColumn(),
                    districtColumn(), bornColumn(),        pointsColumn()};
    return participantList(list);
}

}  // namespace participants::layouts
