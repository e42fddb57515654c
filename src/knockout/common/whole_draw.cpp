#include "knockout/common/whole_draw.h"

namespace knockout {

store::Table* openWholeDraw(store::Session& session, const engine::SystemLayout& layout,
                            std::initializer_list<const char*> furtherFields) {
    store::Table* t = session.find(store::Session::aliasOf(QLatin1String(layout.table)));
    if (!t || t->recordCount() != layout.totalRows()) return nullptr;
    for (const char* field : {"Gew", "T_1", "Z_1"})
        if (!t->hasField(field)) return nullptr;
    for (const char* field : furtherFields)
        if (!t->hasField(field)) return nullptr;
    return t;
}

DrawForPlan noWholeDraw(const engine::SystemLayout& layout, const QString& system) {
    return {nullptr, QStringLiteral("Die Tabelle „%1“ hält kein vollständiges %2 KO-Feld.")
                         .arg(QLatin1String(layout.table), system)};
}

}  // namespace knockout
