/*
 * Finds the Top48 table among the session's open tables, accepts it only as a whole draw, and has
 * a missing one built before a plan is written. Both bracket classes share openDraw for the lookup
 * and differ in who builds: one calls the engine and asks the operator, the other leaves it to its
 * window.
 */
#include "knockout/top48/schedule_bracket.h"

#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "store/store_error.h"

namespace knockout::top48 {
namespace {

// The shift of the places in the lower half, which plays for 25-48.
constexpr int kPlacesPerHalf = 24;

QString alias() {
    return store::Session::aliasOf(QLatin1String(engine::kTop48));
}

// The row count proves the draw complete; the fields are checked as well, so that a table without
// the plan columns is not taken for one.
bool wholeDraw(const store::Table& t) {
    return t.recordCount() == engine::top48System().totalRows() && t.hasField("Gew") &&
           t.hasField("T_1") && t.hasField("Z_1") && t.hasField("Spi");
}

}  // namespace

SessionBracket::SessionBracket(store::Session& session, Confirm confirm, Built built)
    : session_(session), confirm_(std::move(confirm)), built_(std::move(built)) {}

store::Table* openDraw(store::Session& session) {
    store::Table* t = session.find(alias());
    return t && wholeDraw(*t) ? t : nullptr;
}

store::Table* SessionBracket::open() {
    return openDraw(session_);
}

DrawForPlan SessionBracket::ensure() {
    try {
        engine::NewDraw d = engine::ko_feld_neu(session_);
        if (d.outcome == engine::NewDraw::Outcome::Refused) {
            // A no, or nobody to ask, returns neither table nor problem text; ScheduleState takes
            // that as a quiet stop without a message.
            if (!confirm_ || !confirm_(d.question)) return {};
            d = engine::ko_feld_neu(session_, engine::Rebuild::OperatorSaidYes);
        }
        if (d.outcome == engine::NewDraw::Outcome::Built && built_) built_(d);
    } catch (const store::StoreError& e) {
        return {nullptr, e.message()};
    }
    // Looked up only now, because building closes the session's tables and an earlier pointer
    // would be stale.
    return {open(), {}};
}

WindowBracket::WindowBracket(store::Session& session, std::function<bool()> ensure)
    : session_(session), ensure_(std::move(ensure)) {}

store::Table* WindowBracket::open() {
    return openDraw(session_);
}

DrawForPlan WindowBracket::ensure() {
    if (!ensure_()) return {};
    if (store::Table* t = open()) return {t, {}};
    return {nullptr, QStringLiteral("Die Tabelle „%1“ hält kein vollständiges TOP48 KO-Feld.")
                         .arg(QLatin1String(engine::kTop48))};
}

// Matches no longer open keep their stored table and time. A result of 0 therefore means that no
// match in the plan was open.
int applyPlan(store::Table& bracket, const std::vector<PlannedMatch>& plan) {
    int written = 0;
    for (const PlannedMatch& m : plan) {
        if (!matchOpen(bracket, m.row)) continue;
        writePlan(bracket, m.row, m.table, m.time);
        ++written;
    }
    return written;
}

QString matchCaption(const store::Table* bracket, Part part, int partRow) {
    return knockout::matchCaption(engine::top48System(), bracket, part.offset(), partRow,
                                  part.half == Half::Lower ? kPlacesPerHalf : 0);
}

}  // namespace knockout::top48
