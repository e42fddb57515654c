/*
 * Computes the automatic schedule without touching a table. automaticPlan walks the rounds, takes
 * a time from slotTime and two parts from partsOfSlot for each slot, and gives the rows of
 * roundRows consecutive table numbers.
 */
#include "knockout/top48/schedule_plan.h"

#include "knockout/top48/schedule_text.h"

namespace knockout::top48 {
namespace {

constexpr int kGroupBFirstTable = 13;

Sex otherSex(Sex s) {
    return s == Sex::Men ? Sex::Women : Sex::Men;
}

int startMinutes(const QString& startBox) {
    const QString t = storedTime(startBox);
    return t.left(2).trimmed().toInt() * 60 + t.mid(2).trimmed().toInt();
}

}  // namespace

// For example, a stored start of 0930 with 20 minutes per match puts slot 4 at 570 + 3 * 20 = 630
// minutes, which is 1030. The hours are not wrapped: 1470 minutes give 2430.
QString slotTime(const QString& startBox, int minutesPerMatch, int slot) {
    if (slot == 1) return storedTime(startBox);
    const int t = startMinutes(startBox) + (slot - 1) * minutesPerMatch;
    return QStringLiteral("%1%2")
        .arg(t / 60, 2, 10, QLatin1Char('0'))
        .arg(t % 60, 2, 10, QLatin1Char('0'));
}

// With men first and Separate, the first slot holds both men's halves and the second both women's.
// With Simultaneous, the first slot holds the upper halves of both sexes and the second the lower
// ones.
SlotParts partsOfSlot(Sex first, Sharing sharing, bool secondSlotOfRound) {
    const Sex other = otherSex(first);
    if (sharing == Sharing::Separate) {
        const Sex s = secondSlotOfRound ? other : first;
        return {{s, Half::Upper}, {s, Half::Lower}};
    }
    const Half h = secondSlotOfRound ? Half::Lower : Half::Upper;
    return {{first, h}, {other, h}};
}

std::vector<PlannedMatch> automaticPlan(const AutoRequest& request) {
    std::vector<PlannedMatch> out;
    for (int round = 1; round <= kRounds; ++round) {
        for (int second = 0; second < 2; ++second) {
            // Round 3 gives slots 5 and 6.
            const int slot = 2 * round - 1 + second;
            const QString time = slotTime(request.startBox, request.minutesPerMatch, slot);
            const SlotParts parts = partsOfSlot(request.first, request.sharing, second == 1);
            for (const auto& [part, firstTable] :
                 {std::pair{parts.groupA, 1}, std::pair{parts.groupB, kGroupBFirstTable}}) {
                const auto rows = roundRows(round);
                for (std::size_t k = 0; k < rows.size(); ++k) {
                    // In round 4, with eight rows, group A uses tables 1-8 and group B 13-20.
                    const int table = firstTable + static_cast<int>(k);
                    out.push_back({part.offset() + rows[k],
                                   QString::number(table).rightJustified(2, u' '), time});
                }
            }
        }
    }
    return out;
}

}  // namespace knockout::top48
