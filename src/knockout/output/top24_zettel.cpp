#include "knockout/output/top24_zettel.h"

#include "knockout/engine/top48_work_tables.h"

namespace knockout::output {

const store::Layout& top24ZettelRecord() {
    // The Top48 buffer's fields; the nine-letter codes of the main/consolation sheets need one
    // character more.
    static const store::Layout l = [] {
        store::Layout out = engine::top48ZettelRecord();
        for (store::FieldDef& f : out)
            if (f.name.compare(QLatin1String("BarCode"), Qt::CaseInsensitive) == 0) f.width = 9;
        return out;
    }();
    return l;
}

}  // namespace knockout::output
