/*
 * Collects the upload rows of the sixteen- and eight-player systems from their bracket table. A
 * Traits entry holds what differs between the two, so one collect() serves both. It goes through
 * the table one discipline block at a time; for the main draw and then the consolation draw it
 * builds the player lookup and the field walks and hands them, with that draw's rows, to walkPart,
 * which gets run.rows to fill.
 */
#include "upload/main_consolation_collector.h"

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/ko8_layout.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "upload/bracket_walk.h"
#include "upload/top_player_list.h"

namespace upload {

namespace {

struct Field {
    int d3;
    const char* text;  // after "Haupt "/"Trost " for a draw, after "H-"/"T-" for two players
    bool draw;
};

// The order here is the order of the walks in collect(). With the prefix added there, 1-8 becomes
// "Haupt 1-8" or "Trost 1-8", and Pl. 3/4 becomes "H-Pl. 3/4" or "T-Pl. 3/4".
constexpr Field kSixteen[] = {
    {1, "1-8", true},  {7, "Pl. 3/4", false},   {4, "5-8", true},   {9, "Pl. 7/8", false},
    {2, "9-16", true}, {8, "Pl. 11/12", false}, {5, "13-16", true}, {10, "Pl. 15/16", false},
};

constexpr Field kEight[] = {
    {1, "1-8", true},
    {7, "Pl. 3/4", false},
    {4, "5-8", true},
    {8, "Pl. 7/8", false},
};

struct Traits {
    const knockout::engine::SystemLayout& (*system)();
    const char* mainPlayers;
    const char* consolationPlayers;  // the same table: the rows carry their draw
    bool drawInRow;
    std::span<const Field> fields;
    const char* notice;
};

// collect() picks by position: sixteen players at index 0, eight at index 1.
const Traits kTraits[] = {
    {knockout::engine::ko16System, "TLN_Haupt", "TLN_Trost", false, kSixteen,
     "Im 16er KO-Teil noch keine Spiele vorhanden !"},
    {knockout::engine::ko8System, "Tln_Hpt8_Tro8", "Tln_Hpt8_Tro8", true, kEight,
     "Im 8er KO-Teil noch keine Spiele vorhanden !"},
};

}  // namespace

QString MainConsolationCollector::entry() const {
    return system_ == System::Sixteen ? QStringLiteral("Hpt-Trost KO spez")
                                      : QStringLiteral("Hpt8-Tro8 KO spez");
}

CollectorRun MainConsolationCollector::collect(const store::WorkFolder& work) const {
    const Traits& tr = kTraits[system_ == System::Sixteen ? 0 : 1];
    const knockout::engine::SystemLayout& system = tr.system();
    CollectorRun run;
    const store::Table bracket = store::Table::load(
        work.tablePath(QString::fromLatin1(system.table.data(), qsizetype(system.table.size()))));
    // Only whole discipline blocks count; without one there is nothing to say.
    const int blockRows = system.totalRows();
    const int disciplines = bracket.recordCount() / blockRows;
    if (disciplines == 0) return run;
    for (int z = 0; z < disciplines; ++z) {
        const int first = z * blockRows;
        // D_0 and the remark are read from the block's first row and stand for the whole block.
        const int d0 = static_cast<int>(bracket.intOr0(first, "D_0"));
        const QString remark = bracket.trimmed(first, "Bemerkung");
        // Declared outside the loop over the two draws and passed by address, so the consolation
        // draw can carry on from the main draw's count.
        int number = 1;
        for (const bool main : {true, false}) {
            // The consolation draw is marked D in D_1, although its field texts begin with T.
            const QString d1 = main ? QStringLiteral("H") : QStringLiteral("D");
            const PersonOf personOf = mainConsolationPlayers(
                work, QString::fromLatin1(main ? tr.mainPlayers : tr.consolationPlayers), d0,
                tr.drawInRow ? (main ? QStringLiteral("HAUPT") : QStringLiteral("TROST"))
                             : QString());
            std::vector<FieldWalk> fields;
            for (const Field& f : tr.fields) {
                const QString prefix =
                    f.draw ? (main ? QStringLiteral("Haupt ") : QStringLiteral("Trost "))
                           : (main ? QStringLiteral("H-") : QStringLiteral("T-"));
                fields.push_back(fieldWalk(system, f.d3, prefix + QString::fromLatin1(f.text)));
            }
            const std::vector<int> rows = rowsWhere(bracket, [&](const store::Table& t, int r) {
                return t.intOr0(r, "D_0") == d0 && t.trimmed(r, "D_1") == d1;
            });
            walkPart(bracket, rows, fields, personOf, {remark, 9, &number}, run.rows);
        }
    }
    // Whole blocks without a row to send give the notice; a table without a whole block has
    // already returned without one.
    if (run.rows.empty()) run.messages.push_back(platform::toTell(QString::fromUtf8(tr.notice)));
    return run;
}

}  // namespace upload
