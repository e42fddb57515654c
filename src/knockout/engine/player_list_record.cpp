#include "knockout/engine/player_list_record.h"

#include "store/layout_text.h"

namespace knockout::engine {

const store::Layout& playerListRecord() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        LfdNr       N 3
        Name_a      C 22
        Verein_a    C 14
        Bezirk_a    C 5
        Geb_Jahr_a  C 4
        KO_Gruppe   C 20
        InterNr_a   C 13
        Ak_Group_a  C 20
        Player_a    C 10
        Gruppe      C 4
        L_Nachname  C 30
        L_Vorname   C 25
        L_Verein    C 30
    )"));
    return l;
}

}  // namespace knockout::engine
