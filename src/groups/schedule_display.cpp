/*
 * Formats schedule rows as text lines and later finds pairs in such lines again.
 * lfdnr_check_anzeige parses what roundHeaderLine and pairLine wrote, so the formats and the
 * parsing have to change together.
 */
#include "groups/schedule_display.h"

namespace groups {

QString roundHeaderLine(int round) {
    return QString::number(round).rightJustified(2, u' ') + QStringLiteral(".Runde");
}

QString pairLine(int a, int b) {
    return QString::number(a).rightJustified(4, u' ') + QStringLiteral(" -") +
           QString::number(b).rightJustified(2, u' ');
}

QString systemCaption(const std::vector<ScheduleRound>& block) {
    if (block.empty()) return QStringLiteral("- - -");
    return block.front().system + QStringLiteral("er System");
}

void appendRound(QStringList& lines, const ScheduleRound& round) {
    lines << roundHeaderLine(round.sysRunde);
    for (const auto& [a, b] : round.pairs) lines << pairLine(a, b);
}

std::optional<ScheduleDisplay> lfdnr_autom_spielfolge_anzeigen(const store::WorkFolder& work,
                                                               const QString& scheduleFile, int k) {
    if (k < 2) return std::nullopt;
    const int seats = k + k % 2;
    std::vector<ScheduleRound> block;
    // A missing file leaves the block empty, so the result is still a display, with the caption "-
    // - -" and no lines.
    if (auto schedule = loadSchedule(work, scheduleFile)) block = scheduleBlock(*schedule, seats);
    ScheduleDisplay display;
    display.caption = systemCaption(block);
    for (const ScheduleRound& round : block) appendRound(display.lines, round);
    return display;
}

QList<int> lfdnr_check_anzeige(const QStringList& lines, const QSet<int>& pressed, int n) {
    QSet<int> marked;
    for (int p : pressed) {
        // Numbers above n are dropped, so for 7 members the bye seat 8 never counts as pressed.
        if (p >= 1 && p <= n) marked.insert(p);
    }
    QList<int> out;
    if (marked.size() < 2) return out;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.endsWith(QStringLiteral("Runde"))) continue;
        // In "   1 -10" the separator is found at 4: the four characters before it give 1, and
        // those from 6 on give 10.
        const qsizetype dash = line.indexOf(QStringLiteral(" -"));
        if (dash < 0) continue;
        bool okA = false, okB = false;
        const int a = line.left(dash).trimmed().toInt(&okA);
        const int b = line.mid(dash + 2).trimmed().toInt(&okB);
        if (okA && okB && a != b && marked.contains(a) && marked.contains(b)) out << i;
    }
    return out;
}

}  // namespace groups
