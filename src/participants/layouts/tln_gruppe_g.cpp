/*
 * Blocks the list by gruppe, so the group column is left out and the start number leads; rows must
 * come ordered by gruppe to give one block each.
 */
#include "participants/layouts/tln_gruppe_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_gruppe_g() {
    ListSpec list;
    list.name = QStringLiteral("Tln_gruppe_g");
    list.title = QStringLiteral("Teilnehmer nach Gruppen");
    list.block = Block{QStringLiteral("gruppe"), QStringLiteral("Gruppe: ")};
    list.columns = {startNumberColumn(), nameColumn(), clubColumn(),  districtColumn(),
                    ageClassColumn(),    bornColumn(), pointsColumn()};
    return participantList(list);
}

}  // namespace participants::layouts
