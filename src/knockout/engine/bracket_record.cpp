#include "knockout/engine/bracket_record.h"

#include "store/layout_text.h"

namespace knockout::engine {

const store::Layout& top48Record() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        RNO       N 3
        D_1       C 1
        D_2       C 2
        D_3       N 2
        FD1       C 3
        FD2       C 3
        Verl      N 3
        Setz_Nr   N 3
        Skp       N 3
        Mal       N 1
        Lfd_nr    N 3
        P_Nr      N 3
        Farb1     C 3
        G_Nr1     N 3
        Farb2     C 3
        Ergebnis  C 24
        T_1       C 2
        Z_1       C 4
        Spi       C 22
        Gew       C 22
        Satz_5    L
        R1        C 1
        R2        C 2
        InterneNr C 13
        Verein    C 14
        Bezirk    C 5
        Aufruf_am T
    )"));
    return l;
}

}  // namespace knockout::engine
