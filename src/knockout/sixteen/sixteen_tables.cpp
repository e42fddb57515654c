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
    for (const char* name : {kTlnHaupt, kTlnTrost}) {
        if (!work.tableExists(QLatin1String(name))) continue;
        const QString path = work.tablePath(QLatin1String(name));
        store::Table t = store::Table::load(path);
        const bool old = t.layout().empty() || !t.hasField("Geb_Jahr") ||
                         t.fieldIndex("Geb_Jahr") != t.fieldCount() - 1;
        bool deleted = false;
        for (int r = 0; r < t.recordCount() && !deleted; ++r) deleted = t.isDeleted(r);
        if (!old && !deleted) continue;
        if (old) {
            store::Table fresh(path, tlnHauptTrostRecord());
            fresh.appendFrom(t);
            t = std::move(fresh);
        }
        t.pack();
        t.save();
    }
}

}  // namespace knockout::sixteen
