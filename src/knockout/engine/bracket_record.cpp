/*
 * Provides the record layouts of the bracket tables. The fullest Top layout is parsed from text,
 * and the other two are derived from it by removing or inserting fields, so a change to the text
 * reaches all three. Field order matters, because the tables are read by position elsewhere.
 */
#include "knockout/engine/bracket_record.h"

#include <algorithm>

#include "store/layout_text.h"

namespace knockout::engine {

namespace {

store::Layout top48() {
    return store::parseLayout(QStringLiteral(R"(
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
}

// The name must exist in the layout: the callers erase at the result or step one past it, which is
// invalid for end().
store::Layout::iterator find(store::Layout& l, const char* name) {
    return std::find_if(l.begin(), l.end(),
                        [&](const store::FieldDef& f) { return f.name == QLatin1String(name); });
}

store::Layout withoutHalf() {
    store::Layout l = top48();
    l.erase(find(l, "D_2"));
    return l;
}

store::Layout mainConsolation() {
    store::Layout l = withoutHalf();
    // Inserting can invalidate iterators, so each insertion searches again. The results are RNO,
    // D_0, D_1 at the front, Bemerkung between Bezirk and Aufruf_am, and Ak last.
    l.insert(find(l, "RNO") + 1, store::field(QStringLiteral("D_0"), store::FieldType::Numeric, 2));
    l.insert(find(l, "Bezirk") + 1,
             store::field(QStringLiteral("Bemerkung"), store::FieldType::Character, 20));
    l.insert(find(l, "Aufruf_am") + 1,
             store::field(QStringLiteral("Ak"), store::FieldType::Character, 9));
    return l;
}

}  // namespace

const store::Layout& bracketRecord(FieldSet fields) {
    // Built once on the first call; the returned references stay valid until the program ends.
    static const store::Layout t48 = top48(), t24 = withoutHalf(), hpt = mainConsolation();
    switch (fields) {
        case FieldSet::Top48:
            return t48;
        case FieldSet::Top24:
            return t24;
        case FieldSet::MainConsolation:
            break;
    }
    return hpt;
}

}  // namespace knockout::engine
