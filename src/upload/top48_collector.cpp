/*
 * Collects the knock-out rows of the Top48 system from a single bracket table. The table is split
 * by sex and by upper or lower half into four parts, and each part is walked with the same twelve
 * field numbers but its own texts. The person lookup, the counter and the result list are shared
 * by the four passes.
 */
#include "upload/top48_collector.h"

#include <QHash>

#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "upload/bracket_walk.h"
#include "upload/top_player_list.h"

namespace upload {

namespace {

// A field number with its two texts; the number is the same in both halves, only the places named
// differ.
struct Field {
    int d3;
    const char* upper;  // places 1-24
    const char* lower;  // places 25-48
};

// The lower places are the upper ones plus 24, so "Pl. 3/4" pairs with "Pl.27/28". Field n + 6
// directly follows field n.
constexpr Field kFields[] = {
    {1, "8er 1-24", "8er 25-"},   {7, "Pl. 3/4", "Pl.27/28"},   {2, "16er 1-24", "16er 25-"},
    {8, "Pl. 7/8", "Pl.31/32"},   {3, "32er 1-24", "32er 25-"}, {9, "Pl.11/12", "Pl.35/36"},
    {4, "Pl.13/16", "Pl.37/40"},  {10, "Pl.15/16", "Pl.39/40"}, {5, "Pl.17/20", "Pl.41/44"},
    {11, "Pl.19/20", "Pl.43/44"}, {6, "Pl.21/24", "Pl.45/48"},  {12, "Pl.23/24", "Pl.47/48"},
};

}  // namespace

CollectorRun Top48Collector::collect(const store::WorkFolder& work) const {
    const knockout::engine::SystemLayout& system = knockout::engine::top48System();
    CollectorRun run;
    const store::Table bracket =
        store::Table::load(work.tablePath(QString::fromLatin1(knockout::engine::kTop48)));
    const PersonOf personOf =
        topPlayerList(work, QString::fromLatin1(knockout::engine::kTop48Spieler));
    // One counter for the four parts; resetting it inside the loops would start each part at 1
    // again.
    int number = 1;
    for (const char* sex : {"H", "D"}) {
        for (const char* half : {"ob", "un"}) {
            std::vector<FieldWalk> fields;
            for (const Field& f : kFields) {
                // The first letter of the half decides the text: "ob" takes the upper one, "un"
                // the lower.
                fields.push_back(
                    fieldWalk(system, f.d3,
                              QString::fromLatin1(sex) + u' ' +
                                  QString::fromLatin1(*half == 'o' ? f.upper : f.lower)));
            }
            // Both columns must match, otherwise rows of the other half would be walked under the
            // wrong place texts.
            const std::vector<int> rows = rowsWhere(bracket, [&](const store::Table& t, int r) {
                return t.trimmed(r, "D_1") == QLatin1String(sex) &&
                       t.trimmed(r, "D_2") == QLatin1String(half);
            });
            walkPart(bracket, rows, fields, personOf, {QStringLiteral("Top48"), 8, &number},
                     run.rows);
        }
    }
    if (run.rows.empty()) {
        run.messages.push_back(
            platform::toTell(QStringLiteral("Im KO-Teil noch keine Spiele vorhanden !")));
    }
    return run;
}

}  // namespace upload
