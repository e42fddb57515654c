#include "knockout/sixteen/sixteen_tables.h"

#include "knockout/common/player_tables.h"
#include "knockout/output/top24_zettel.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace knockout::sixteen {

void prepareOccupancy(const store::WorkFolder& work) {
    const QString name = QLatin1String(kHptTroTisch);
    const QString path = work.tablePath(name);
    if (work.tableExists(name) &&
        store::readHeaderSize(path) == store::headerSize(tables::hptTroTisch().size()))
        return;
    store::Table t(path, tables::hptTroTisch());
    for (int i = 1; i <= 24; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "Tisch", QString::number(i).rightJustified(2, u' '));
    }
    t.save();
}

void emptySheetBuffer(const store::WorkFolder& work) {
    store::Table(work.tablePath(QLatin1String(output::kTop24Zettel)), output::top24ZettelRecord())
        .save();
}

void upgradeBracket(const store::WorkFolder& work) {
    const QString path = work.tablePath(QLatin1String(kKoHptTro));
    const store::Layout& layout = tables::koHptTro();
    if (store::readHeaderSize(path) >= store::headerSize(layout.size())) return;
    const store::Table old = store::Table::load(path);
    old.copyTo(work.path(QStringLiteral("__tmp__tmp__tmp.dbf")));
    store::Table fresh(path, layout);
    fresh.appendFrom(old);
    if (fresh.recordCount() == 96 && fresh.intOr0(0, "D_0") == 0 &&
        fresh.trimmed(0, "Bemerkung").trimmed().isEmpty())
        fresh.zap();
    fresh.save();
}

void tidyPlayerTables(const store::WorkFolder& work) {
    for (const char* name : {kTlnHaupt, kTlnTrost})
        tidyPlayerTable(work, QLatin1String(name), tlnHauptTrostRecord());
}

}  // namespace knockout::sixteen
