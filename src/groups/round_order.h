#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "groups/schedule_block.h"
#include "store/work_folder.h"

// The operator's order of the rounds of one group size, kept in the column `runde_neu` of a
// schedule file: the k-th row of a size names, by its `sys_runde`, the round played k-th.
namespace groups {

// The sizes the order can be changed for (size 2 has a single round).
inline constexpr int kRoundOrderSizes[] = {4, 6, 8, 10, 12, 14, 16, 18, 20};

// The `runde_neu` values of the size's rows in file order; empty when the file or its rows are
// missing.
std::vector<int> readRoundOrder(const store::WorkFolder& work, const QString& scheduleFile,
                                int seats);

// Writes entry k of the order into `runde_neu` of the k-th row of that size in that file, and
// changes nothing else: no other field, no other size, no other file. The file is written in
// one step. False when it has no rows of the size (nothing written). Throws store::StoreError
// when the file cannot be read or written.
bool storeRoundOrder(const store::WorkFolder& work, const QString& scheduleFile, int seats,
                     const std::vector<int>& order);

// The rounds in playing order: entry k shows the round whose number stands in the order's
// entry k, headed by that round's own number.
QStringList roundOrderLines(const std::vector<ScheduleRound>& block, const std::vector<int>& order);

// Line of roundOrderLines() that heads the given round, or -1.
int headerLineOf(const QStringList& lines, int round);

// Text of the question before unsaved changes are lost.
QString saveQuestionText(int seats, const QString& sysFilename);

}  // namespace groups
