#include "knockout/top24a/top24a_schedule.h"

#include <array>

namespace knockout::top24a {

namespace {

constexpr std::array<int, 12> kRound1{1, 3, 5, 7, 9, 15, 17, 23, 25, 31, 33, 39};
constexpr std::array<int, 12> kRound2{2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 49, 51};
constexpr std::array<int, 12> kRound3{4, 53, 12, 20, 28, 36, 41, 43, 45, 47, 50, 63};
constexpr std::array<int, 8> kRound4{16, 55, 32, 57, 42, 59, 46, 61};

// "99:99" as typed: hours and minutes without the colon, blank positions kept.
QString typedTime(const QString& box) {
    const QString t = box.leftJustified(5, u' ', true);
    return t.left(2) + t.mid(3, 2);
}

// Slot 1 is the start as typed; each later slot is that many minutes on. Past midnight the
// hours go on counting (24, 25 ...), as a plan of one day expects.
QString slotTime(const AutoScheduleRequest& r, int slot) {
    const QString start = typedTime(r.startBox);
    if (slot == 1) return start;
    const int t = start.left(2).trimmed().toInt() * 60 + start.mid(2).trimmed().toInt() +
                  (slot - 1) * r.minutesPerMatch;
    return QStringLiteral("%1%2")
        .arg(t / 60, 2, 10, QLatin1Char('0'))
        .arg(t % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::span<const int> scheduleRoundRows(int round) {
    switch (round) {
        case 1:
            return kRound1;
        case 2:
            return kRound2;
        case 3:
            return kRound3;
        case 4:
            return kRound4;
        default:
            return {};
    }
}

std::vector<PlannedMatch> top24aAutomaticPlan(const AutoScheduleRequest& r) {
    const int firstOffset = r.womenFirst ? kWomenOffset : 0;
    const int secondOffset = r.womenFirst ? 0 : kWomenOffset;
    std::vector<PlannedMatch> out;
    for (int round = 1; round <= kScheduleRounds; ++round) {
        const auto rows = scheduleRoundRows(round);
        const int n = int(rows.size());
        for (int second = 0; second < 2; ++second) {
            const int slot = r.simultaneous ? round : 2 * round - 1 + second;
            const QString time = slotTime(r, slot);
            const int offset = second ? secondOffset : firstOffset;
            const int firstTable = second && r.simultaneous ? n + 1 : 1;
            for (int k = 0; k < n; ++k)
                out.push_back({offset + rows[std::size_t(k)],
                               QString::number(firstTable + k).rightJustified(2, u' '), time});
        }
    }
    return out;
}

bool applyAutomaticPlan(store::Table& t, const std::vector<PlannedMatch>& plan) {
    bool written = false;
    for (const PlannedMatch& m : plan) {
        const int row = m.record - 1;
        if (row < 0 || row >= t.recordCount()) continue;
        if (!t.trimmed(row, "Gew").isEmpty()) continue;
        t.setText(row, "T_1", m.table);
        t.setText(row, "Z_1", m.time);
        written = true;
    }
    return written;
}

QString automaticScheduleNotice(bool written) {
    return written ? QStringLiteral("Zeitplan eingetragen !")
                   : QStringLiteral("Turnier schon beendet, kein Eintrag mehr möglich !");
}

}  // namespace knockout::top24a
