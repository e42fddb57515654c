#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "knockout/common/schedule_descriptor.h"
#include "knockout/engine/system_layout.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"

// A knock-out bracket table as the schedule panels see it: which matches are open and what they
// plan, and a draw to write the plan into. Rows are of the whole table, from 1.
namespace knockout {

// The draw to write into, or why there is none.
struct DrawForPlan {
    store::Table* table = nullptr;
    QString problem;  // German; empty when the operator kept a damaged table (he was asked)
};

class ScheduleBracket {
  public:
    virtual ~ScheduleBracket() = default;
    // The open bracket table when it holds a whole draw; nothing when none is open or the open
    // one is not a whole draw (the panels read no rows of such a table).
    virtual store::Table* open() = 0;
    // The open draw; else the one on disk, opened; a new one only when the file is missing. A
    // table that is there but damaged is never replaced without the operator's yes.
    virtual DrawForPlan ensure() = 0;
    // The row before the first one of the view in the table: by default the view's offset.
    // Nothing when the table holds no such view.
    virtual std::optional<int> viewStart(const store::Table& bracket,
                                         const ScheduleView& view) const;
};

// Whether the match recorded in the row is neither called nor decided (`Gew` empty); a row
// beyond the table holds no open match.
bool matchOpen(const store::Table& bracket, int row);
QString plannedTable(const store::Table& bracket, int row);
QString plannedTime(const store::Table& bracket, int row);
void writePlan(store::Table& bracket, int row, const QString& table, const QString& time);

// The change is made on a copy and saved at once; only a copy that reached the disk takes the
// place of the open table, so a failed write leaves the table as it was. The failure's German
// text, or nothing when written.
std::optional<QString> writeOnCopy(store::Table& bracket,
                                   const std::function<void(store::Table&)>& write);

// The match of a partition row as the panels name it: its two players where the draw holds
// them, else its two slots, and the places a final decides ("R4 – R12  (Platz 1/2)"). offset:
// the partition's first row less one; placeOffset: added to the final's places.
QString matchCaption(const engine::SystemLayout& layout, const store::Table* bracket, int offset,
                     int partRow, int placeOffset = 0);

// What a schedule panel tells: a refusal under the title "Zeitplan" with the stop sign, and a
// notice that closes by itself after ms milliseconds.
platform::Message scheduleRefusal(const QString& text);
platform::Outcome timedScheduleNotice(const QString& text, platform::Icon icon, int ms);
// The text that ends every refusal of a store: nothing of the input was written.
inline constexpr const char* kNothingStored = "\n\nNichts wurde gespeichert.";
// A refusal when there is no draw to write into; not done without a word when the operator
// declined to have one; nothing when there is a draw.
std::optional<platform::Outcome> noDrawToPlan(const DrawForPlan& draw);

}  // namespace knockout
