#include "followup/group_wahl.h"

#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace followup {

std::vector<WahlRow> buildAWahl(const store::WorkFolder& work) {
    std::vector<WahlRow> rows;
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return rows;
    const store::Table ausw = store::Table::load(path);
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (ausw.isDeleted(r)) continue;
        WahlRow w;
        w.code = ausw.text(r, "gruppe");
        w.grSys = QString::number(ausw.intOr0(r, "gr_sys")).rightJustified(2, u' ');
        rows.push_back(w);
    }
    return rows;
}

std::vector<WahlRow>& aWahl() {
    static std::vector<WahlRow> list;
    return list;
}

}  // namespace followup
