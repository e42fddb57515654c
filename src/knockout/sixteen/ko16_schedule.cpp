#include "knockout/sixteen/ko16_schedule.h"

#include "knockout/engine/ko16_layout.h"

namespace knockout::sixteen {

namespace {

// Each draw's sixteen players play once in every round.
constexpr std::array<std::array<int, kMatchesPerRound>, kScheduleRounds> kRounds{{
    {1, 3, 5, 7, 9, 11, 13, 15},
    {2, 6, 10, 14, 18, 22, 26, 30},
    {4, 12, 33, 35, 20, 28, 37, 39},
    {8, 41, 34, 45, 24, 43, 38, 47},
}};

int boxNumber(const QString& digits) {
    bool ok = false;
    const int n = digits.trimmed().toInt(&ok);
    return ok ? n : 0;
}

int startMinutes(const QString& startBox) {
    return 60 * boxNumber(startBox.left(2)) + boxNumber(startBox.right(2));
}

// hhmm; a blank time where the hours would take three digits, which `Z_1` cannot hold.
QString timeText(int minutes) {
    if (minutes / 60 > 99) return QStringLiteral("    ");
    return QStringLiteral("%1%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

std::optional<engine::PartitionRef> halfOf(const store::Table& bracket, int d0, bool consolation) {
    return engine::findPartition(bracket, engine::ko16System(), consolation ? "D" : "H", d0).ref;
}

}  // namespace

std::span<const int> ko16RoundRows(int round) {
    if (round < 1 || round > kScheduleRounds) return {};
    return kRounds[static_cast<std::size_t>(round - 1)];
}

bool ko16MatchOpen(const store::Table& bracket, int row) {
    return row >= 0 && row < bracket.recordCount() &&
           bracket.trimmed(row, "Gew").trimmed().isEmpty();
}

std::vector<Ko16PlannedMatch> ko16AutomaticPlan(const Ko16AutoRequest& r) {
    std::vector<Ko16PlannedMatch> out;
    const int start = startMinutes(r.startBox);
    const int d = boxNumber(r.minutesBox);
    const QString typedStart = r.startBox.left(2) + r.startBox.right(2);
    for (int round = 1; round <= kScheduleRounds; ++round) {
        for (int second = 0; second < 2; ++second) {
            const bool consolation = (second == 1) != r.consolationFirst;
            // Separate: the draws alternate slot by slot; simultaneous: both in slot r - 1.
            const int slot = r.simultaneous ? round - 1 : 2 * round - 2 + second;
            const QString time = slot == 0 ? typedStart : timeText(start + slot * d);
            const int firstTable = r.simultaneous && second == 1 ? 9 : 1;
            const auto rows = ko16RoundRows(round);
            for (std::size_t k = 0; k < rows.size(); ++k)
                out.push_back({consolation, rows[k],
                               QString::number(firstTable + int(k)).rightJustified(2, u' '), time});
        }
    }
    return out;
}

int applyKo16Plan(store::Table& bracket, int d0, const std::vector<Ko16PlannedMatch>& plan) {
    const auto main = halfOf(bracket, d0, false);
    const auto consolation = halfOf(bracket, d0, true);
    int written = 0;
    for (const Ko16PlannedMatch& m : plan) {
        const auto& half = m.consolation ? consolation : main;
        if (!half) continue;
        const int row = half->tableRow(m.position);
        if (!ko16MatchOpen(bracket, row)) continue;
        bracket.setText(row, "T_1", m.table);
        bracket.setText(row, "Z_1", m.time);
        ++written;
    }
    return written;
}

Ko16Round loadKo16Round(const store::Table& bracket, const engine::PartitionRef& half, int round) {
    Ko16Round out;
    const auto rows = ko16RoundRows(round);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = half.tableRow(rows[k]);
        if (!ko16MatchOpen(bracket, row)) continue;
        out[k].shown = true;
        out[k].table = bracket.text(row, "T_1").leftJustified(2, u' ', true);
        out[k].time = bracket.text(row, "Z_1").leftJustified(4, u' ', true);
    }
    return out;
}

int saveKo16Round(store::Table& bracket, const engine::PartitionRef& half, int round,
                  const Ko16Round& entries) {
    int written = 0;
    const auto rows = ko16RoundRows(round);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = half.tableRow(rows[k]);
        if (!ko16MatchOpen(bracket, row)) continue;
        bracket.setText(row, "T_1", entries[k].table);
        bracket.setText(row, "Z_1", entries[k].time);
        ++written;
    }
    return written;
}

}  // namespace knockout::sixteen
