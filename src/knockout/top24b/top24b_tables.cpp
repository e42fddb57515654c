#include "knockout/top24b/top24b_tables.h"

#include "knockout/engine/top48_work_tables.h"

namespace knockout::top24b {

const store::Layout& top24TischRecord() {
    return engine::top24TischRecord();
}

const store::Layout& top24PlaetzeFirstRecord() {
    // The fields of the Top48 list: it is re-created wider by the first places press.
    return engine::top48PlaetzeRecord();
}

store::Table blankTop24Tisch(const QString& path) {
    store::Table t(path, top24TischRecord());
    for (int n = 1; n <= kTop24Tables; ++n)
        t.setText(t.appendBlank(), "Tisch", QString::number(n).rightJustified(2, u' '));
    return t;
}

store::Table firstTop24Plaetze(const QString& path) {
    store::Table t(path, top24PlaetzeFirstRecord());
    for (const bool fem : {false, true}) {
        for (int place = 1; place <= 16; ++place) {
            const int r = t.appendBlank();
            t.setInteger(r, "Platz", place);
            t.setLogical(r, "fem", fem);
        }
    }
    return t;
}

}  // namespace knockout::top24b
