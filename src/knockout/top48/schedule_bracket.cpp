#include "knockout/top48/schedule_bracket.h"

#include "knockout/engine/match_of.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "store/store_error.h"

namespace knockout::top48 {
namespace {

constexpr int kPlacesPerHalf = 24;

QString alias() {
    return store::Session::aliasOf(QLatin1String(engine::kTop48));
}

bool wholeDraw(const store::Table& t) {
    return t.recordCount() == engine::top48System().totalRows() && t.hasField("Gew") &&
           t.hasField("T_1") && t.hasField("Z_1") && t.hasField("Spi");
}

// Who sits in a slot: the player slot's `Spi` or the winner slot's `Gew`, not a call marker.
QString occupant(const store::Table& t, int row, engine::Side side) {
    const QString name = t.trimmed(row - 1, side == engine::Side::Player ? "Spi" : "Gew");
    return name.startsWith(QStringLiteral("<Tisch:")) ? QString() : name;
}

// The match recorded in a part row, found through its upper participant.
std::optional<engine::MatchSlots> matchOfRow(int partRow) {
    const engine::SystemLayout& layout = engine::top48System();
    for (const engine::DrawDef& d : layout.draws) {
        if (partRow < d.firstRow || partRow > d.lastRow()) continue;
        const int setz = partRow - d.firstRow + 1;
        const int level = engine::mal(setz);
        const int upper = engine::participantsOfMatchRow(setz, level).first;
        const engine::Side side = level <= 1 ? engine::Side::Player : engine::Side::Winner;
        auto m = engine::matchOf(layout, layout.slotOf(d, upper, side));
        if (m && m->matchSetz == setz) return m;
        return std::nullopt;
    }
    return std::nullopt;
}

QString slotText(engine::SlotName s) {
    return QString(QLatin1Char(s.letter)) + QString::number(s.number);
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
            if (!confirm_ || !confirm_(d.question)) return {};
            d = engine::ko_feld_neu(session_, engine::Rebuild::OperatorSaidYes);
        }
        if (d.outcome == engine::NewDraw::Outcome::Built && built_) built_(d);
    } catch (const store::StoreError& e) {
        return {nullptr, e.message()};
    }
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

bool matchOpen(const store::Table& bracket, int row) {
    return bracket.trimmed(row - 1, "Gew").isEmpty();
}

QString plannedTable(const store::Table& bracket, int row) {
    return bracket.text(row - 1, "T_1");
}

QString plannedTime(const store::Table& bracket, int row) {
    return bracket.text(row - 1, "Z_1");
}

void writePlan(store::Table& bracket, int row, const QString& table, const QString& time) {
    bracket.setText(row - 1, "T_1", table);
    bracket.setText(row - 1, "Z_1", time);
}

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
    const auto m = matchOfRow(partRow);
    if (!m) return {};
    auto side = [&](engine::SlotName slot, int row) {
        const QString name = bracket ? occupant(*bracket, part.offset() + row, m->side) : QString();
        return name.isEmpty() ? slotText(slot) : name;
    };
    QString text =
        side(m->upper, m->upperRow()) + QStringLiteral(" – ") + side(m->lower, m->lowerRow());
    if (!m->route && m->matchSetz == m->draw->finalSetz()) {
        const int place = m->draw->finalPlace + (part.half == Half::Lower ? kPlacesPerHalf : 0);
        text += QStringLiteral("  (Platz %1/%2)").arg(place).arg(place + 1);
    }
    return text;
}

}  // namespace knockout::top48
