#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "store/dbf_table.h"
#include "store/work_folder.h"

// The rows of one group size in a round-robin schedule file ("G_2_20ER.SYS", "EXT_2_20.SYS").
namespace groups {

struct ScheduleRound {
    int row = -1;      // row in the file, from 0
    QString system;    // the size as stored, two characters right-aligned
    int sysRunde = 0;  // the round's own number
    int rundeNeu = 0;  // the operator's order: this row's position plays round rundeNeu
    std::vector<std::pair<int, int>> pairs;  // seats of A and B, the first seats/2 pairs only
};

// The size as the files store it: two characters right-aligned (" 8", "12").
QString systemKey(int seats);

// The rows whose `system` equals the size exactly, in file order; deleted rows left out.
std::vector<ScheduleRound> scheduleBlock(const store::Table& schedule, int seats);

// The schedule file of the working folder, found in any case; nothing when it is missing.
std::optional<store::Table> loadSchedule(const store::WorkFolder& work, const QString& fileName);

}  // namespace groups
