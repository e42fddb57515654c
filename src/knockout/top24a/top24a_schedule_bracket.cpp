/*
 * Gives the schedule panels a whole variant A draw, or the reason why there is none. A draw that
 * is already open is taken as it is; otherwise one is opened or built and then looked for again.
 */
#include "knockout/top24a/top24a_schedule_bracket.h"

#include "knockout/common/whole_draw.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/top24a_layout.h"
#include "store/store_error.h"

namespace knockout::top24a {
namespace {

QString tableName() {
    return QLatin1String(engine::top24aSystem().table);
}

}  // namespace

// The session is kept by reference and must outlive this object.
Top24aBracket::Top24aBracket(store::Session& session, std::function<bool()> build)
    : session_(session), build_(std::move(build)) {}

store::Table* Top24aBracket::open() {
    return openWholeDraw(session_, engine::top24aSystem(), {"Spi"});
}

DrawForPlan Top24aBracket::ensure() {
    if (store::Table* t = open()) return {t, {}};
    try {
        const QString alias = store::Session::aliasOf(tableName());
        // With a build callback the fallback below is not used. If the callback returns false, the
        // result carries neither a table nor a message.
        if (build_) {
            if (!build_()) return {};
        } else if (!session_.isOpen(alias)) {
            if (session_.folder().tableExists(tableName())) {
                session_.open(tableName());
            } else {
                // Reached only when no such table exists on disk, so an existing one is not
                // overwritten. It must be saved before the session can open it.
                engine::buildTop24aTable(session_.folder().tablePath(tableName())).save();
                session_.open(tableName());
            }
        }
    } catch (const store::StoreError& e) {
        return {nullptr, e.message()};
    }
    // Opening a table does not prove that it holds a whole draw, so open() has to confirm it.
    if (store::Table* t = open()) return {t, {}};
    return noWholeDraw(engine::top24aSystem(), QStringLiteral("Top24"));
}

}  // namespace knockout::top24a
