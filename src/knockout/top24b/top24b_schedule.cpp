#include "knockout/top24b/top24b_schedule.h"

#include "knockout/top48/schedule_bracket.h"
#include "knockout/top48/schedule_text.h"

namespace knockout::top24b {

namespace {

// Per round the in-sex records of the matches in box order: main draw and consolation first,
// the placement draws as soon as their players can be there.
constexpr int kRecords[kScheduleRounds][kPairsPerRound] = {
    {1, 3, 5, 7, 9, 11, 13, 15},
    {2, 6, 10, 14, 18, 22, 26, 30},
    {4, 12, 33, 35, 20, 28, 37, 39},
    {8, 41, 34, 45, 24, 43, 38, 47},
};

QString tableText(int table) {
    return QString::number(table).rightJustified(2, u' ');
}

}  // namespace

int scheduleRecord(int round, int pair) {
    if (round < 1 || round > kScheduleRounds || pair < 1 || pair > kPairsPerRound) return 0;
    return kRecords[round - 1][pair - 1];
}

QString scheduleRoundCaption(int round) {
    return QStringLiteral("Runde %1").arg(round);
}

int saveRound(store::Table& bracket, int round, int offset,
              const std::array<TypedPair, kPairsPerRound>& typed) {
    int written = 0;
    for (int k = 1; k <= kPairsPerRound; ++k) {
        const int row = offset + scheduleRecord(round, k);
        const TypedPair& p = typed[std::size_t(k - 1)];
        if (!p.shown || row < 1 || row > bracket.recordCount() || !top48::matchOpen(bracket, row))
            continue;
        top48::writePlan(bracket, row, top48::storedTable(p.tableBox),
                         top48::storedTime(p.timeBox));
        ++written;
    }
    return written;
}

std::vector<top48::PlannedMatch> top24bAutomaticPlan(const AutoRequest24& r) {
    std::vector<top48::PlannedMatch> out;
    const int first = r.menFirst ? 0 : kSexRows;
    const int second = r.menFirst ? kSexRows : 0;
    for (int round = 1; round <= kScheduleRounds; ++round) {
        // Separately the sexes take turns on tables 1-8; at once the second sex plays beside
        // the first on tables 9-16.
        const int firstSlot = r.simultaneous ? round : 2 * round - 1;
        const int secondSlot = r.simultaneous ? round : 2 * round;
        const int secondTable = r.simultaneous ? 9 : 1;
        const QString t1 = top48::slotTime(r.startBox, r.minutesPerMatch, firstSlot);
        const QString t2 = top48::slotTime(r.startBox, r.minutesPerMatch, secondSlot);
        for (int k = 1; k <= kPairsPerRound; ++k)
            out.push_back({first + scheduleRecord(round, k), tableText(k), t1});
        for (int k = 1; k <= kPairsPerRound; ++k)
            out.push_back({second + scheduleRecord(round, k), tableText(secondTable + k - 1), t2});
    }
    return out;
}

platform::Message unsavedQuestion(LeaveBy by, const QString& round) {
    QString text;
    switch (by) {
        case LeaveBy::RoundButton:
            text = QStringLiteral("Zeitplan von ") + round +
                   QStringLiteral("  (Platz 1-16)   SPEICHERN ?");
            break;
        case LeaveBy::Close:
            text = QStringLiteral("Zeitplan von ") + round +
                   QStringLiteral("  (Platz 1-24)   SPEICHERN ?");
            break;
        case LeaveBy::SexChange:
            text = QStringLiteral("Bisherige Eingaben in Zeitplan von ") + round +
                   QStringLiteral("    SPEICHERN ?");
            break;
    }
    platform::Message m;
    m.text = text;
    m.title = QStringLiteral("Eingaben wurden nicht gespeichert !");
    m.icon = platform::Icon::Stop;
    m.buttons = platform::Buttons::YesNo;
    return m;
}

}  // namespace knockout::top24b
