#pragma once

#include <QString>
#include <vector>

#include "platform/messages.h"
#include "store/work_folder.h"

namespace followup {

// A row of the carry-over page's group lists: a group code of tt_ausw and "/" when every game
// of its table has a result, else a blank.
struct CarryListRow {
    QString code;  // four characters, as listed in tt_ausw
    QString mark;
};

// One row per distinct group code of tt_ausw, ordered by code; a group without a game table
// is left out, and one whose table cannot be read is left out and told in faults. Kept in
// memory: no other program reads this list.
std::vector<CarryListRow> buildCarryList(const store::WorkFolder& work,
                                         std::vector<platform::Message>& faults);

}  // namespace followup
