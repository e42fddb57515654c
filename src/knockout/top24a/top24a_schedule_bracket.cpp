#include "knockout/top24a/top24a_schedule_bracket.h"

#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/top24a_layout.h"
#include "store/store_error.h"

namespace knockout::top24a {
namespace {

QString tableName() {
    return QLatin1String(engine::top24aSystem().table);
}

bool wholeDraw(const store::Table& t) {
    return t.recordCount() == engine::top24aSystem().totalRows() && t.hasField("Gew") &&
           t.hasField("T_1") && t.hasField("Z_1") && t.hasField("Spi");
}

}  // namespace

Top24aBracket::Top24aBracket(store::Session& session, std::function<bool()> build)
    : session_(session), build_(std::move(build)) {}

store::Table* Top24aBracket::open() {
    store::Table* t = session_.find(store::Session::aliasOf(tableName()));
    return t && wholeDraw(*t) ? t : nullptr;
}

DrawForPlan Top24aBracket::ensure() {
    if (store::Table* t = open()) return {t, {}};
    try {
        const QString alias = store::Session::aliasOf(tableName());
        if (build_) {
            if (!build_()) return {};
        } else if (!session_.isOpen(alias)) {
            if (session_.folder().tableExists(tableName())) {
                session_.open(tableName());
            } else {
                engine::buildTop24aTable(session_.folder().tablePath(tableName())).save();
                session_.open(tableName());
            }
        }
    } catch (const store::StoreError& e) {
        return {nullptr, e.message()};
    }
    if (store::Table* t = open()) return {t, {}};
    return {
        nullptr,
        QStringLiteral("Die Tabelle „%1“ hält kein vollständiges Top24 KO-Feld.").arg(tableName())};
}

}  // namespace knockout::top24a
