/*
 * Finds or makes the bracket table a schedule works on and accepts it only when it is a whole
 * draw. open() looks among the session's open tables; ensure() falls back on the window's build
 * function and then looks again. Results are pointers to tables the session holds, not copies.
 */
#include "knockout/common/whole_draw.h"

#include "store/store_error.h"

namespace knockout {
namespace {

bool holdsWholeDraw(const store::Table& t, const engine::SystemLayout& layout,
                    const std::vector<const char*>& furtherFields) {
    // The row count must match exactly; a table with more rows is turned down like one with fewer.
    if (t.recordCount() != layout.totalRows()) return false;
    for (const char* field : {"Gew", "T_1", "Z_1"})
        if (!t.hasField(field)) return false;
    for (const char* field : furtherFields)
        if (!t.hasField(field)) return false;
    return true;
}

}  // namespace

bool openOrBuild(store::Session& session, const QString& table,
                 const std::function<bool()>& build) {
    // A missing table with no build function gives false.
    if (!session.folder().tableExists(table)) return build && build();
    if (!session.isOpen(store::Session::aliasOf(table))) session.open(table);
    return true;
}

// The session and the layout are kept as references, so both must outlive this object.
SessionBracket::SessionBracket(store::Session& session, const engine::SystemLayout& layout,
                               QString system, std::function<bool()> build,
                               std::vector<const char*> furtherFields)
    : session_(session),
      layout_(layout),
      system_(std::move(system)),
      build_(std::move(build)),
      further_(std::move(furtherFields)) {}

store::Table* SessionBracket::open() {
    store::Table* t = session_.find(store::Session::aliasOf(QLatin1String(layout_.table)));
    return t && holdsWholeDraw(*t, layout_, further_) ? t : nullptr;
}

DrawForPlan SessionBracket::ensure() {
    if (store::Table* t = open()) return {t, {}};
    try {
        // Declining gives neither a table nor a message, which sets it apart from the failures
        // below.
        if (!build_ || !build_()) return {};
    } catch (const store::StoreError& e) {
        return {nullptr, e.message()};
    }
    // A successful build is checked again, since it may have opened a table that is not whole.
    if (store::Table* t = open()) return {t, {}};
    return {nullptr, QStringLiteral("Die Tabelle „%1“ hält kein vollständiges %2 KO-Feld.")
                         .arg(QLatin1String(layout_.table), system_)};
}

}  // namespace knockout
