#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/messages.h"

namespace knockout::engine {
struct SystemLayout;
}

// What one knock-out system's schedule is made of: its rounds of box pairs, the views of the
// bracket the panel shows one at a time, its questions and checks, and how its automatic plan
// shares the tables. The schedule state and panels are the same for every system.
namespace knockout {

// A part of the bracket the panel shows at a time: a sex, a half, one of a discipline's draws.
struct ScheduleView {
    // Its rows follow this one of the table; for a table of disciplines, of the block of the
    // discipline shown.
    int offset = 0;
    // The view's partition, where a table of disciplines finds it.
    std::string_view partition;
    bool women = false;   // its boxes pale rose, not pale yellow
    int placeOffset = 0;  // added to the places a final decides, in the pairs' captions
    // What follows "Zeitplan von Runde n" in the question before a round button leaves unsaved
    // typing, and before the panel closes.
    QString roundTail;
    QString closeTail;
};

// How a round's mark of unsaved typing goes away besides its save.
enum class ScheduleMarks {
    KeptUntilSaved,  // only the automatic plan clears it: after a No the question comes again
    ClearedByReset,  // every reset of the panel clears the marks
    ClearedByNo,     // a No to the question drops the typing with its mark
};

// What the state checks in the boxes the operator changed, and in the automatic plan's start.
enum class ScheduleChecks { None, Time, TableAndTime };

// Who plays in a slot of time of the automatic plan: each group of a view on the tables from
// firstTable, pair k of the round at firstTable + k - 1.
struct PlanGroup {
    int view = 0;
    int firstTable = 1;
};
struct PlanSlot {
    int slot = 0;  // from 0, the start; slot s begins s times the time per match later
    std::vector<PlanGroup> groups;
};
// The slots of a round of so many pairs: which view goes first, and whether both sexes (or
// draws) play at the same time.
using PlanSlots = std::function<std::vector<PlanSlot>(int round, int pairs, bool secondViewFirst,
                                                      bool simultaneous)>;

struct ScheduleDescriptor {
    // The rows within a view of the matches of round 1, 2 ..., in the order of their box pairs.
    std::vector<std::vector<int>> rounds;
    std::vector<ScheduleView> views;
    // The layout that names the pairs' matches; without one the pairs have no caption.
    const engine::SystemLayout* layout = nullptr;
    ScheduleMarks marks = ScheduleMarks::KeptUntilSaved;
    ScheduleChecks checks = ScheduleChecks::None;
    int tables = 24;  // the playing tables the table check names
    // Without it a missing draw is built before a save or a plan. With it a save without an open
    // bracket table is refused with it, and the automatic plan does nothing.
    std::optional<platform::Message> noDraw;
    // Opening the panel shows no round until a round button is pressed.
    bool openShowsNoRound = false;
    // The automatic panel: the captions of `Option_getrennt`, which one is chosen at first, and
    // the slots of each round.
    QString separateCaption;
    QString simultaneousCaption;
    bool simultaneousChosen = false;
    PlanSlots planSlots;
};

}  // namespace knockout
