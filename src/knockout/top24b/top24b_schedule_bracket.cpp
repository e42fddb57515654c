/*
 * Finds the bracket table the schedule is written into: one already open is taken first, then a
 * file on disk, and last a new draw from the window's callback. Whichever way the table came, it
 * must pass open() again before it is handed out.
 */
#include "knockout/top24b/top24b_schedule_bracket.h"

#include "knockout/common/whole_draw.h"
#include "knockout/engine/top24b_layout.h"
#include "store/store_error.h"

namespace knockout::top24b {
namespace {

QString tableName() {
    return QLatin1String(engine::top24bSystem().table);
}

}  // namespace

Top24bBracket::Top24bBracket(store::Session& session, std::function<bool()> build)
    : session_(session), build_(std::move(build)) {}

store::Table* Top24bBracket::open() {
    return openWholeDraw(session_, engine::top24bSystem());
}

DrawForPlan Top24bBracket::ensure() {
    if (store::Table* t = open()) return {t, {}};
    try {
        const QString alias = store::Session::aliasOf(tableName());
        if (session_.folder().tableExists(tableName())) {
            // A table can be open and still fail the check above; it is not opened twice, and the
            // second open() below decides.
            if (!session_.isOpen(alias)) session_.open(tableName());
        } else if (!build_ || !build_()) {
            return {};
        }
    } catch (const store::StoreError& e) {
        return {nullptr, e.message()};
    }
    if (store::Table* t = open()) return {t, {}};
    return noWholeDraw(engine::top24bSystem(), QStringLiteral("Top24"));
}

}  // namespace knockout::top24b
