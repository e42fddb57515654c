#include "groups/game_table_upgrade.h"

#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace groups {
namespace {

const QString kScratch = QStringLiteral("__temp__cpy");

// The layout new game tables get: the template's, unless the template is as old as the table.
store::Layout currentLayout(const store::WorkFolder& work) {
    const QString templatePath = work.find(QLatin1String(tables::kGameTemplate));
    if (!templatePath.isEmpty()) {
        store::Table tmpl = store::Table::load(templatePath);
        if (tmpl.hasField(u"barcode")) return tmpl.layout();
    }
    return tables::gameTable();
}

}  // namespace

bool upgradeGameTable(const store::WorkFolder& work, const QString& tableName) {
    const QString path = work.tablePath(tableName);
    const store::Table old = store::Table::load(path);
    if (old.hasField(u"barcode")) return false;

    old.copyTo(work.tablePath(kScratch));
    store::Table upgraded(path, currentLayout(work));
    upgraded.appendFrom(old);
    upgraded.save();
    return true;
}

}  // namespace groups
