/*
 * Reads the rounds of one group size out of a schedule table. loadSchedule finds and loads the
 * file, and scheduleBlock scans its records for the key built by systemKey and turns each match
 * into a ScheduleRound. Each round keeps its record index, which leads back to the row in the
 * file.
 */
#include "groups/schedule_block.h"

#include <algorithm>

#include "store/compare.h"

namespace groups {

QString systemKey(int seats) {
    return QString::number(seats).rightJustified(2, u' ');
}

namespace {

// The fields of a row's ten games, seat A and seat B.
constexpr const char* kSeatA[] = {"spiel_1a", "spiel_2a", "spiel_3a", "spiel_4a", "spiel_5a",
                                  "spiel_6a", "spiel_7a", "spiel_8a", "spiel_9a", "spiel_10a"};
constexpr const char* kSeatB[] = {"spiel_1b", "spiel_2b", "spiel_3b", "spiel_4b", "spiel_5b",
                                  "spiel_6b", "spiel_7b", "spiel_8b", "spiel_9b", "spiel_10b"};

}  // namespace

std::vector<ScheduleRound> scheduleBlock(const store::Table& schedule, int seats) {
    std::vector<ScheduleRound> block;
    const QString key = systemKey(seats);
    // Size 8 gives 4 pairs. The cap of 10 keeps the index within the two field name arrays.
    const int games = std::min(seats / 2, 10);
    for (int r = 0; r < schedule.recordCount(); ++r) {
        if (schedule.isDeleted(r) || !store::exactEquals(schedule.text(r, "system"), key)) continue;
        ScheduleRound round;
        round.row = r;
        round.system = schedule.text(r, "system");
        round.sysRunde = static_cast<int>(schedule.intOr0(r, "sys_runde"));
        round.rundeNeu = static_cast<int>(schedule.intOr0(r, "runde_neu"));
        for (int i = 0; i < games; ++i) {
            round.pairs.emplace_back(static_cast<int>(schedule.intOr0(r, kSeatA[i])),
                                     static_cast<int>(schedule.intOr0(r, kSeatB[i])));
        }
        block.push_back(std::move(round));
    }
    return block;
}

std::optional<store::Table> loadSchedule(const store::WorkFolder& work, const QString& fileName) {
    const QString path = work.find(fileName);
    // A missing file is thus told apart from a file without rows for the size, which loads and
    // then gives an empty block.
    if (path.isEmpty()) return std::nullopt;
    return store::Table::load(path);
}

}  // namespace groups
