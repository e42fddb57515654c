/*
 * Reads and writes the plan of single matches in a bracket table and words those matches for the
 * schedule panels. A caption goes from the partition row to its match and from there to the
 * occupant of each of the two slots, with the slot's name as the fallback. Rows passed in count
 * from 1 but the table's accessors from 0, hence the row - 1 at the accesses. writeOnCopy wraps a
 * change so that the open table follows only after a successful save.
 */
#include "knockout/common/plan_bracket.h"

#include "knockout/engine/match_of.h"
#include "store/store_error.h"

namespace knockout {
namespace {

// Who sits in a slot: the player slot's `Spi` or the winner slot's `Gew`, not a call marker.
QString occupant(const store::Table& t, int row, engine::Side side) {
    // A row outside the table counts as an empty slot, so the caption shows the slot's name
    // instead.
    if (row < 1 || row > t.recordCount()) return {};
    const QString name = t.trimmed(row - 1, side == engine::Side::Player ? "Spi" : "Gew");
    return name.startsWith(QStringLiteral("<Tisch:")) ? QString() : name;
}

// The match recorded in a partition row, found through its upper participant.
std::optional<engine::MatchSlots> matchOfRow(const engine::SystemLayout& layout, int partRow) {
    for (const engine::DrawDef& d : layout.draws) {
        if (partRow < d.firstRow || partRow > d.lastRow()) continue;
        // The position within the draw, from 1: with firstRow 17, partition row 20 is position 4.
        const int setz = partRow - d.firstRow + 1;
        const int level = engine::mal(setz);
        const int upper = engine::participantsOfMatchRow(setz, level).first;
        // Up to level 1 the participants are looked up in player slots, above it in winner slots.
        const engine::Side side = level <= 1 ? engine::Side::Player : engine::Side::Winner;
        auto m = engine::matchOf(layout, layout.slotOf(d, upper, side));
        // The match found from the upper slot must lead back to the row asked for. If it does not,
        // the search ends here, because the row lies in this draw.
        if (m && m->matchSetz == setz) return m;
        return std::nullopt;
    }
    return std::nullopt;
}

QString slotText(engine::SlotName s) {
    return QString(QLatin1Char(s.letter)) + QString::number(s.number);
}

}  // namespace

// The default ignores the table and so never answers with nothing; a bracket whose table may lack
// a view has to override it.
std::optional<int> ScheduleBracket::viewStart(const store::Table&, const ScheduleView& view) const {
    return view.offset;
}

bool matchOpen(const store::Table& bracket, int row) {
    // The range is tested first because the read of Gew needs an existing row.
    return row >= 1 && row <= bracket.recordCount() && bracket.trimmed(row - 1, "Gew").isEmpty();
}

// The row must exist: unlike matchOpen, this and plannedTime do not test the range.
QString plannedTable(const store::Table& bracket, int row) {
    return bracket.text(row - 1, "T_1");
}

QString plannedTime(const store::Table& bracket, int row) {
    return bracket.text(row - 1, "Z_1");
}

// Changes the two fields in memory only; they reach the disk when the table is saved, as
// writeOnCopy does after its callback.
void writePlan(store::Table& bracket, int row, const QString& table, const QString& time) {
    bracket.setText(row - 1, "T_1", table);
    bracket.setText(row - 1, "Z_1", time);
}

std::optional<QString> writeOnCopy(store::Table& bracket,
                                   const std::function<void(store::Table&)>& write) {
    store::Table work = bracket;
    // Runs outside the try: only a failed save becomes a returned text, while an exception from
    // the callback goes on to the caller. In both cases bracket is still unchanged.
    write(work);
    try {
        work.save();
    } catch (const store::StoreError& e) {
        return e.message();
    }
    // The Table object stays the same and only its content is replaced, so pointers to the table
    // remain valid.
    bracket = std::move(work);
    return std::nullopt;
}

QString matchCaption(const engine::SystemLayout& layout, const store::Table* bracket, int offset,
                     int partRow, int placeOffset) {
    const auto m = matchOfRow(layout, partRow);
    if (!m) return {};
    // Adding the offset turns a partition row into a table row: offset 64 and row 3 read table row
    // 67.
    auto side = [&](engine::SlotName slot, int row) {
        const QString name = bracket ? occupant(*bracket, offset + row, m->side) : QString();
        return name.isEmpty() ? slotText(slot) : name;
    };
    QString text =
        side(m->upper, m->upperRow()) + QStringLiteral(" – ") + side(m->lower, m->lowerRow());
    // Only a final without a route names its places: finalPlace 3 with placeOffset 16 gives
    // "(Platz 19/20)".
    if (!m->route && m->matchSetz == m->draw->finalSetz()) {
        const int place = m->draw->finalPlace + placeOffset;
        text += QStringLiteral("  (Platz %1/%2)").arg(place).arg(place + 1);
    }
    return text;
}

platform::Message scheduleRefusal(const QString& text) {
    return platform::toTell(text, QStringLiteral("Zeitplan"), platform::Icon::Stop);
}

platform::Outcome timedScheduleNotice(const QString& text, platform::Icon icon, int ms) {
    platform::Outcome done;
    done.messages.push_back({platform::Message::Kind::Timed,
                             text,
                             {},
                             icon,
                             platform::Buttons::Ok,
                             platform::Answer::None,
                             ms});
    return done;
}

std::optional<platform::Outcome> noDrawToPlan(const DrawForPlan& draw) {
    if (draw.table) return std::nullopt;
    if (draw.problem.isEmpty()) return platform::Outcome{false, {}};
    return platform::refused(scheduleRefusal(draw.problem + QLatin1String(kNothingStored)));
}

}  // namespace knockout
