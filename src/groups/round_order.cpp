/*
 * Reads and writes the playing order of the rounds in a schedule file and turns it into display
 * lines. Both file functions go through loadSchedule() and scheduleBlock(), so entry k of an order
 * belongs to the k-th row of the size's block.
 */
#include "groups/round_order.h"

#include <algorithm>

#include "groups/schedule_display.h"
#include "store/dbf_table.h"

namespace groups {

std::vector<int> readRoundOrder(const store::WorkFolder& work, const QString& scheduleFile,
                                int seats) {
    std::vector<int> order;
    if (auto schedule = loadSchedule(work, scheduleFile)) {
        for (const ScheduleRound& round : scheduleBlock(*schedule, seats))
            order.push_back(round.rundeNeu);
    }
    return order;
}

bool storeRoundOrder(const store::WorkFolder& work, const QString& scheduleFile, int seats,
                     const std::vector<int>& order) {
    auto schedule = loadSchedule(work, scheduleFile);
    if (!schedule) return false;
    const std::vector<ScheduleRound> block = scheduleBlock(*schedule, seats);
    if (block.empty()) return false;
    // Surplus entries or rows are left alone: 5 rows and 3 entries write 3 values.
    const std::size_t rows = std::min(block.size(), order.size());
    for (std::size_t k = 0; k < rows; ++k)
        schedule->setInteger(block[k].row, "runde_neu", order[k]);
    schedule->save();
    return true;
}

QStringList roundOrderLines(const std::vector<ScheduleRound>& block,
                            const std::vector<int>& order) {
    QStringList lines;
    for (int round : order) {
        // With the order 3, 1, 2 the round whose sysRunde is 3 comes first. A number no round
        // carries adds no lines.
        for (const ScheduleRound& r : block) {
            if (r.sysRunde == round) {
                appendRound(lines, r);
                break;
            }
        }
    }
    return lines;
}

// Finds the header by its full text, so roundHeaderLine() must yield exactly the line that
// roundOrderLines() contains.
int headerLineOf(const QStringList& lines, int round) {
    return static_cast<int>(lines.indexOf(roundHeaderLine(round)));
}

QString saveQuestionText(int seats, const QString& sysFilename) {
    return systemKey(seats) + QStringLiteral("er-System\n") + QStringLiteral("in  \"") +
           sysFilename + QStringLiteral("  speichern ?\n\n") +
           QStringLiteral("(Keine Änderungen im normalen System.\n") +
           QStringLiteral("Speichern erfolgt in separater Zeile !)");
}

}  // namespace groups
