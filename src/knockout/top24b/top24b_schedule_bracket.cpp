#include "knockout/top24b/top24b_schedule_bracket.h"

#include "knockout/engine/top24b_layout.h"
#include "store/store_error.h"

namespace knockout::top24b {
namespace {

QString tableName() {
    return QLatin1String(engine::top24bSystem().table);
}

bool wholeDraw(const store::Table& t) {
    return t.recordCount() == engine::top24bSystem().totalRows() && t.hasField("Gew") &&
           t.hasField("T_1") && t.hasField("Z_1");
}

}  // namespace

Top24bBracket::Top24bBracket(store::Session& session, std::function<bool()> build)
    : session_(session), build_(std::move(build)) {}

store::Table* Top24bBracket::open() {
    store::Table* t = session_.find(store::Session::aliasOf(tableName()));
    return t && wholeDraw(*t) ? t : nullptr;
}

DrawForPlan Top24bBracket::ensure() {
    if (store::Table* t = open()) return {t, {}};
    try {
        const QString alias = store::Session::aliasOf(tableName());
        if (session_.folder().tableExists(tableName())) {
            if (!session_.isOpen(alias)) session_.open(tableName());
        } else if (!build_ || !build_()) {
            return {};
        }
    } catch (const store::StoreError& e) {
        return {nullptr, e.message()};
    }
    if (store::Table* t = open()) return {t, {}};
    return {
        nullptr,
        QStringLiteral("Die Tabelle „%1“ hält kein vollständiges Top24 KO-Feld.").arg(tableName())};
}

}  // namespace knockout::top24b
