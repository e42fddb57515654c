#include "knockout/output/top24_zettel.h"

#include "store/layout_text.h"

namespace knockout::output {

const store::Layout& top24ZettelRecord() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Runde     C 11
        Zeit      C 5
        Tisch     C 2
        Name_a    C 19
        Name_B    C 19
        Verein_a  C 14
        Verein_b  C 14
        nr_a      N 3
        nr_b      N 3
        Gruppe    C 35
        satz_4    L
        sRecno    N 4
        Zusatz    C 12
        BarCode   C 9
    )"));
    return l;
}

}  // namespace knockout::output
