/*
 * Collects the knock-out rows of a Top24 competition from its bracket table. The variant selects
 * the system layout, the player list and the table of fields; the rest of the path is the same for
 * both. For each sex the field texts are built, the bracket rows of that sex are picked, and
 * walkPart gets both together with the person lookup. The two passes share one counter and one
 * result list, so their order matters.
 */
#include "upload/top24_collector.h"

#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"
#include "upload/bracket_walk.h"
#include "upload/top_player_list.h"

namespace upload {

namespace {

// One field of the bracket: its number in the system layout and the text that names it in the
// upload.
struct Field {
    int d3;
    const char* text;
    bool blank;  // a blank between the sex letter and the text
};

// Each text names the places its field decides; field 9 decides 15/16 and field 10 11/12.
constexpr Field kVariantA[] = {
    {1, "8er Haupt-Feld", true}, {7, "Pl. 3+4", true},    {2, "16er 5+6", true},
    {8, "Pl. 7+8", true},        {3, "16er 13+14", true}, {9, "Pl.15+16", true},
    {4, "Pl. 9-12", true},       {10, "Pl. 11+12", true}, {5, "Pl. 17+18", true},
    {11, "Pl.19+20", true},      {6, "Pl. 21+22", true},  {12, "Pl.23+24", true},
};

// The order of the entries is the order in which the fields are handed to the walk; it is not the
// order of their numbers.
constexpr Field kVariantB[] = {
    {1, "A: 16er 1-8", false}, {7, "Pl. 3/4", true},   {2, "B: 16er 9-16", false},
    {8, "Pl. 11/12", true},    {9, "Pl. 7/8", true},   {4, "Pl. 5-8", true},
    {5, "Pl.13-16", true},     {10, "Pl.15/16", true},
};

}  // namespace

QString Top24Collector::entry() const {
    return variant_ == Variant::A ? QStringLiteral("Top24a KO spezial")
                                  : QStringLiteral("Top24 KO spezial");
}

CollectorRun Top24Collector::collect(const store::WorkFolder& work) const {
    const bool a = variant_ == Variant::A;
    const knockout::engine::SystemLayout& system =
        a ? knockout::engine::top24aSystem() : knockout::engine::top24bSystem();
    CollectorRun run;
    const store::Table bracket = store::Table::load(
        work.tablePath(QString::fromLatin1(system.table.data(), qsizetype(system.table.size()))));
    const PersonOf personOf =
        topPlayerList(work, a ? QStringLiteral("Top24aSpieler") : QStringLiteral("Top24Spieler"));
    // The two tables differ in length, 12 and 8 entries, so a span gives them a common type.
    const std::span<const Field> table =
        a ? std::span<const Field>(kVariantA) : std::span<const Field>(kVariantB);
    // Declared outside the loop and passed by address, so the women's pass starts from the value
    // the men's pass left.
    int number = 1;
    for (const char* sex : {"H", "D"}) {
        std::vector<FieldWalk> fields;
        for (const Field& f : table) {
            // The sex letter is part of the text, so the list is rebuilt per pass: "H 8er
            // Haupt-Feld" with the blank, "HA: 16er 1-8" without it.
            fields.push_back(fieldWalk(system, f.d3,
                                       QString::fromLatin1(sex) +
                                           (f.blank ? QStringLiteral(" ") : QString()) +
                                           QString::fromLatin1(f.text)));
        }
        const std::vector<int> rows = rowsWhere(bracket, [&](const store::Table& t, int r) {
            return t.trimmed(r, "D_1") == QLatin1String(sex);
        });
        walkPart(bracket, rows, fields, personOf, {QStringLiteral("Top24"), 8, &number}, run.rows);
    }
    // An empty result is returned with a message, not as an error; the caller still gets a
    // CollectorRun.
    if (run.rows.empty()) {
        run.messages.push_back(
            platform::toTell(QStringLiteral("Im KO-Teil noch keine Spiele vorhanden !")));
    }
    return run;
}

}  // namespace upload
