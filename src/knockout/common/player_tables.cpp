/*
 * Builds the player table layouts by extending one shared template, and creates absent files in
 * the layout that fits the caller. Tidying stands apart from that choice: it is handed its layout,
 * loads the file directly from disk rather than through a session, and saves it only when
 * something had to change.
 */
#include "knockout/common/player_tables.h"

#include "knockout/engine/player_list_record.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace knockout {

namespace {

// The additions go behind the template's own fields, so the field listed last, Geb_Jahr in both
// uses, ends up last, which is what tidyPlayerTable checks.
store::Layout templateWith(std::initializer_list<store::FieldDef> added) {
    store::Layout l = tables::tqGnd();
    l.insert(l.end(), added);
    return l;
}

}  // namespace

const store::Layout& tlnHauptTrostRecord() {
    using store::FieldType;
    static const store::Layout l =
        templateWith({store::field(QStringLiteral("Disziplin"), FieldType::Character, 20),
                      store::field(QStringLiteral("Geb_Jahr"), FieldType::Character, 4)});
    return l;
}

const store::Layout& tlnHpt8Tro8Record() {
    using store::FieldType;
    static const store::Layout l =
        templateWith({store::field(QStringLiteral("Hpt_Tro"), FieldType::Character, 5),
                      store::field(QStringLiteral("Disziplin"), FieldType::Character, 20),
                      store::field(QStringLiteral("Geb_Jahr"), FieldType::Character, 4)});
    return l;
}

const store::Layout& playerTableLayout(PickerCaller caller) {
    switch (caller) {
        case PickerCaller::Ko16:
            return tlnHauptTrostRecord();
        case PickerCaller::Ko8:
            return tlnHpt8Tro8Record();
        case PickerCaller::Top48:
        case PickerCaller::Top24B:
        case PickerCaller::Top24A:
            break;
    }
    return engine::playerListRecord();
}

void createMissingPlayerTables(store::Session& tables, const CallerTraits& traits) {
    // The second name is null for a caller with a single player table and is then skipped.
    for (const char* name : {traits.playerTable, traits.secondPlayerTable}) {
        if (!name) continue;
        const QString table = QString::fromLatin1(name);
        if (tables.isOpen(store::Session::aliasOf(table)) || tables.folder().tableExists(table))
            continue;
        store::Table::create(tables.folder().tablePath(table), playerTableLayout(traits.caller));
    }
}

void tidyPlayerTable(const store::WorkFolder& work, const QString& name,
                     const store::Layout& layout) {
    if (!work.tableExists(name)) return;
    const QString path = work.tablePath(name);
    store::Table t = store::Table::load(path);
    // The position counts as well as the presence: with 12 fields Geb_Jahr must have index 11, and
    // at index 10 the table is rebuilt.
    const bool old = t.layout().empty() || !t.hasField("Geb_Jahr") ||
                     t.fieldIndex("Geb_Jahr") != t.fieldCount() - 1;
    bool deleted = false;
    for (int r = 0; r < t.recordCount() && !deleted; ++r) deleted = t.isDeleted(r);
    if (!old && !deleted) return;
    if (old) {
        // The rows are copied before the move assignment replaces t, their source.
        store::Table fresh(path, layout);
        fresh.appendFrom(t);
        t = std::move(fresh);
    }
    t.pack();
    t.save();
}

}  // namespace knockout
