#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "groups/schedule_block.h"
#include "store/work_folder.h"

// A schedule shown as text lines: per round a header line and one line per pair. The
// start-number page and the round-order dialog show it this way.
namespace groups {

// " 1.Runde"
QString roundHeaderLine(int round);
// "   1 -10": the first start number in four characters, " -", the second in two.
QString pairLine(int a, int b);
// " 8er System", or "- - -" for a size the file has no rows for.
QString systemCaption(const std::vector<ScheduleRound>& block);

struct ScheduleDisplay {
    QString caption;
    QStringList lines;
};

// The header line and the pair lines of one round.
void appendRound(QStringList& lines, const ScheduleRound& round);

// The schedule for k members (an odd k plays with the bye seat of k + 1), its rows in file order;
// nothing for fewer than two members, when the caller keeps what it shows.
std::optional<ScheduleDisplay> lfdnr_autom_spielfolge_anzeigen(const store::WorkFolder& work,
                                                               const QString& scheduleFile, int k);

// The pair lines to mark for the pressed start numbers among 1..n: those whose two numbers are
// both pressed. Fewer than two pressed numbers mark nothing.
QList<int> lfdnr_check_anzeige(const QStringList& lines, const QSet<int>& pressed, int n);

}  // namespace groups
