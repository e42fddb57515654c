/*
 * Defines the field layouts of the work tables and makes blank tables from them. Each layout is
 * built on the first call and kept in a static, so the returned reference stays valid and later
 * calls parse nothing.
 */
#include "knockout/engine/top48_work_tables.h"

#include <algorithm>

#include "store/layout_text.h"

namespace knockout::engine {

const store::Layout& top48TischRecord() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Tisch     C 2
        Spieler1  C 22
        Spieler2  C 22
        SpiNr1    N 3
        SpiNr2    N 3
        D_1       C 1
        D_2       C 2
        Feldname  C 3
        Aufruf_am T
    )"));
    return l;
}

const store::Layout& top24TischRecord() {
    static const store::Layout l = [] {
        store::Layout out = top48TischRecord();
        // Works on a copy, since the Top48 layout is shared. The other eight fields keep their
        // order and widths, so a change to the Top48 fields also changes this table.
        std::erase_if(out, [](const store::FieldDef& f) {
            return f.name.compare(QLatin1String("D_2"), Qt::CaseInsensitive) == 0;
        });
        return out;
    }();
    return l;
}

const store::Layout& top48ZettelRecord() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Runde     C 11
        Zeit      C 5
        Tisch     C 2
        Name_a    C 19
        Name_b    C 19
        Verein_a  C 14
        Verein_b  C 14
        nr_a      N 3
        nr_b      N 3
        Gruppe    C 35
        satz_4    L
        sRecno    N 4
        Zusatz    C 12
        BarCode   C 8
    )"));
    return l;
}

const store::Layout& top48PlaetzeRecord() {
    static const store::Layout l = store::parseLayout(QStringLiteral(R"(
        Platz     N 2
        Name_a    C 22
        Verein_a  C 14
        Bezirk_a  C 5
        fem       L
    )"));
    return l;
}

store::Table blankTop48Tisch(const QString& path) {
    store::Table t(path, top48TischRecord());
    // Row indexes start at 0, so table 7 is at index 6 and is stored as " 7"; table 12 fills both
    // characters.
    for (int n = 1; n <= kTop48Tables; ++n)
        t.setText(t.appendBlank(), "Tisch", QString::number(n).rightJustified(2, u' '));
    return t;
}

// With perHalf 48, the women's place 1 is at row index 48. `Platz` has two digits, so perHalf must
// not exceed 99.
store::Table blankPlacesTable(const QString& path, int perHalf) {
    store::Table t(path, top48PlaetzeRecord());
    for (const bool fem : {false, true}) {
        for (int place = 1; place <= perHalf; ++place) {
            const int r = t.appendBlank();
            t.setInteger(r, "Platz", place);
            t.setLogical(r, "fem", fem);
        }
    }
    return t;
}

store::Table blankTop48Plaetze(const QString& path) {
    return blankPlacesTable(path, kTop48Places);
}

}  // namespace knockout::engine
