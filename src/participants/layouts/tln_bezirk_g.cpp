/*
 * Blocks the list by bezirk, which therefore has no column, while the age class keeps one; rows
 * must come sorted by bezirk to give one block per value.
 */
#include "participants/layouts/tln_bezirk_g.h"

#include "participants/layouts/participant_list_frame.h"

namespace participants::layouts {

platform::report::Layout Tln_bezirk_g() {
    ListSpec list;
    list.name = QStringLiteral("Tln_bezirk_g");
    list.title = QStringLiteral("Teilnehmer nach Bezirk/Bemerkung");
    list.block = Block{QStringLiteral("bezirk"), QStringLiteral("Bezirk/Bem.: ")};
    list.columns = {groupColumn(),    startNumberColumn(), nameColumn(),  clubColumn(),
                    ageClassColumn(), bornColumn(),        pointsColumn()};
    return participantList(list);
}

}  // namespace participants::layouts
