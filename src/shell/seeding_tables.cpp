/*
 * Writes the three seeding tables from rows kept as text in this source. createSeedingTables()
 * hands each file's name, layout, rows, group limit and sf0 flag to createWhenMissing(), which
 * leaves an existing file alone and otherwise has fillRows() split, check and store the rows
 * before saving. The group limit and the flag go both to seedingLayout() and to the fill, and the
 * two must agree, because each side builds the field names from them. A malformed row ends in an
 * exception before the table is saved.
 */
#include "shell/seeding_tables.h"

#include <QStringList>
#include <iterator>
#include <span>
#include <stdexcept>
#include <string>

#include "store/dbf_table.h"

namespace tables {
namespace {

// The order is setznr, sf0 if wanted, then one pair of fields per number of groups: a limit of 8
// gives 1 + 7 * 2 = 15 fields, a limit of 16 with sf0 gives 2 + 15 * 2 = 32. Width 2 holds the
// longest values in the rows, such as "16" and "-8".
store::Layout seedingLayout(int maxGroups, bool withSf0) {
    using store::FieldType;
    store::Layout l{store::field(QStringLiteral("setznr"), FieldType::Numeric, 3)};
    if (withSf0) l.push_back(store::field(QStringLiteral("sf0"), FieldType::Numeric, 2));
    for (int n = 2; n <= maxGroups; ++n) {
        l.push_back(store::field(QStringLiteral("g%1_pl").arg(n), FieldType::Character, 2));
        l.push_back(store::field(QStringLiteral("g%1_gr").arg(n), FieldType::Character, 2));
    }
    return l;
}

}  // namespace

const store::Layout& g2_08er() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const store::Layout l = seedingLayout(8, false);
    return l;
}

const store::Layout& g8_16er() {
    static const store::Layout l = seedingLayout(8, false);
    return l;
}

const store::Layout& g16_32er() {
    static const store::Layout l = seedingLayout(16, true);
    return l;
}

}  // namespace tables

namespace shell {
namespace {

// Each line: the position, then place/group for 2, 3, ... groups; "-" leaves the position
// empty, so that its first-round partner has a bye. Draws already made rely on these values.
// clang-format off
constexpr const char* kG2_08erRows[] = {
    //  2   3   4   5    6    7    8
    " 1 1/1 1/1 1/1 1/1  1/1  1/1  1/1",
    " 2 4/2 3/2 2/3 2/-3 2/-2 2/-1 1/8",
    " 3 3/1 2/2 2/2 2/-1 1/6  1/6  1/6",
    " 4 2/2 1/3 1/4 1/4  1/4  1/4  1/4",
    " 5 2/1 2/1 1/3 1/3  1/3  1/3  1/3",
    " 6 3/2 2/3 2/1 1/5  1/5  1/5  1/5",
    " 7 4/1 3/1 2/4 2/-2 2/-1 1/7  1/7",
    " 8 1/2 1/2 1/2 1/2  1/2  1/2  1/2",
};

// The columns for 3 and 5 groups each hold one "-", at position 2: three groups send places 1 to 5
// and five groups places 1 to 3, which makes 15 qualifiers for 16 positions. With four groups the
// fourth places stand as 4/-1 to 4/-4, so their group is still open.
constexpr const char* kG8_16erRows[] = {
    //  2   3   4    5   6    7    8
    " 1 1/1 1/1 1/1  1/1 1/1  1/1  1/1",
    " 2 8/2 -   4/-1 -   3/-1 3/-1 2/7",
    " 3 6/1 4/3 3/4  3/2 2/5  2/5  2/3",
    " 4 4/2 3/2 2/3  2/3 2/2  2/2  1/8",
    " 5 3/1 2/2 2/2  2/2 1/6  1/7  1/6",
    " 6 5/2 4/1 3/1  2/5 2/3  2/3  2/2",
    " 7 7/1 5/2 4/-4 3/3 3/-4 2/6  2/5",
    " 8 2/2 1/3 1/4  1/4 1/4  1/4  1/4",
    " 9 2/1 2/1 1/3  1/3 1/3  1/3  1/3",
    "10 7/2 5/3 4/-3 3/1 3/-3 2/7  2/6",
    "11 5/1 4/2 3/2  2/4 2/4  2/1  2/1",
    "12 3/2 2/3 2/1  1/5 1/5  1/5  1/5",
    "13 4/1 3/1 2/4  2/1 2/1  1/6  1/7",
    "14 6/2 3/3 3/3  3/4 2/6  2/4  2/4",
    "15 8/1 5/1 4/-2 3/5 3/-2 3/-2 2/8",
    "16 1/2 1/2 1/2  1/2 1/2  1/2  1/2",
};

// The position, the number sf0, then place/group for 2, 3, ... 16 groups.
constexpr const char* kG16_32erRows[] = {
    //     2    3     4   5    6    7    8   9    10   11   12   13   14   15   16
    " 1  1 1/1  1/1   1/1 1/1  1/1  1/1  1/1 1/1  1/1  1/1  1/1  1/1  1/1  1/1  1/1",
    " 2 32 16/2 11/-1 8/4 7/-1 6/-1 5/-1 4/5 4/-1 4/-1 3/-1 3/-1 3/-1 3/-1 3/-1 2/15",
    " 3 22 14/1 7/2   6/3 5/3  4/3  3/6  3/6 3/5  3/8  2/10 2/10 2/10 2/8  2/8  2/5",
    " 4 16 8/2  6/3   4/2 4/4  3/4  3/3  2/7 2/3  2/5  2/3  2/3  2/3  2/2  2/2  1/16",
    " 5 11 6/1  4/3   3/4 3/2  2/5  2/5  2/3 2/2  2/2  1/11 1/11 1/11 1/11 1/12 1/12",
    " 6 20 12/2 6/1   5/2 4/5  3/6  3/4  3/2 2/8  2/10 2/8  2/8  2/8  2/5  2/5  2/3",
    " 7 28 10/1 9/1   7/1 6/4  5/1  4/7  4/4 3/9  3/4  3/5  3/-7 3/-7 2/13 2/13 2/11",
    " 8  7 4/2  3/2   2/3 2/3  2/2  2/2  1/8 1/7  1/7  1/7  1/7  1/7  1/7  1/7  1/7",
    " 9  6 3/1  2/2   2/2 2/2  1/6  1/7  1/6 1/6  1/6  1/6  1/6  1/6  1/6  1/6  1/6",
    "10 26 9/2  10/1  7/3 5/4  5/4  4/2  4/1 3/3  3/2  3/2  3/-6 2/13 2/12 2/11 2/10",
    "11 18 11/1 7/3   5/4 4/1  4/1  3/5  3/3 3/2  2/8  2/5  2/5  2/5  2/3  2/3  2/2",
    "12  9 5/2  4/1   3/1 2/5  2/3  2/3  2/2 1/9  1/9  1/9  1/9  1/9  1/9  1/9  1/9",
    "13 14 7/1  5/2   4/3 3/3  3/2  2/6  2/5 2/5  2/3  2/2  2/2  2/2  1/14 1/14 1/14",
    "14 24 13/2 8/1   6/2 5/5  4/5  4/1  3/8 3/8  3/6  3/3  2/12 2/12 2/10 2/10 2/8",
    "15 29 15/1 10/2  8/1 6/1  5/6  5/-4 4/7 4/-4 3/10 3/8  3/-4 3/-4 3/-4 2/15 2/13",
    "16  4 2/2  1/3   1/4 1/4  1/4  1/4  1/4 1/4  1/4  1/4  1/4  1/4  1/4  1/4  1/4",
    "17  3 2/1  2/1   1/3 1/3  1/3  1/3  1/3 1/3  1/3  1/3  1/3  1/3  1/3  1/3  1/3",
    "18 30 15/2 10/3  8/2 6/5  5/5  5/-3 4/8 4/-3 3/9  3/7  3/-3 3/-3 3/-3 2/14 2/14",
    "19 23 13/1 8/2   6/1 5/2  4/6  4/4  3/7 3/6  3/5  3/4  2/11 2/9  2/9  2/7  2/7",
    "20 13 7/2  5/3   4/4 3/1  3/1  2/7  2/6 2/7  2/4  2/1  2/1  1/13 1/13 1/13 1/13",
    "21 10 5/1  4/2   3/2 2/4  2/4  2/1  2/1 2/1  1/10 1/10 1/10 1/10 1/10 1/10 1/10",
    "22 17 11/2 7/1   5/3 4/2  4/2  3/2  3/4 3/4  2/7  2/6  2/6  2/4  2/4  2/1  2/1",
    "23 25 9/1  9/2   7/4 6/3  5/3  4/6  4/2 4/-5 3/1  3/1  3/-5 2/11 2/11 2/9  2/9",
    "24  5 3/2  2/3   2/1 1/5  1/5  1/5  1/5 1/5  1/5  1/5  1/5  1/5  1/5  1/5  1/5",
    "25  8 4/1  3/1   2/4 2/1  2/1  1/6  1/7 1/8  1/8  1/8  1/8  1/8  1/8  1/8  1/8",
    "26 27 10/2 9/3   7/2 6/2  5/2  4/5  4/3 3/7  3/3  3/6  3/-8 3/-8 2/14 2/12 2/12",
    "27 19 12/1 6/2   5/1 4/3  3/5  3/7  3/1 2/9  2/9  2/7  2/7  2/6  2/6  2/4  2/4",
    "28 12 6/2  3/3   3/3 3/4  2/6  2/4  2/4 2/4  2/1  2/9  1/12 1/12 1/12 1/11 1/11",
    "29 15 8/1  5/1   4/1 3/5  3/3  3/1  2/8 2/6  2/6  2/4  2/4  2/1  2/1  1/15 1/15",
    "30 21 14/2 8/3   6/4 5/1  4/4  4/3  3/5 3/1  3/7  2/11 2/9  2/7  2/7  2/6  2/6",
    "31 31 16/1 11/-2 8/3 7/-2 6/-2 5/-2 4/6 4/-2 4/-2 3/-2 3/-2 3/-2 3/-2 3/-2 2/16",
    "32  2 1/2  1/2   1/2 1/2  1/2  1/2  1/2 1/2  1/2  1/2  1/2  1/2  1/2  1/2  1/2",
};
// clang-format on
static_assert(std::size(kG2_08erRows) == 8);
// The array sizes come from the row lists, so a line lost or added while editing stops the build
// here.
static_assert(std::size(kG8_16erRows) == 16);
static_assert(std::size(kG16_32erRows) == 32);

// A bad row is a mistake in the constants above and not in a file on disk, hence logic_error, with
// the table and the whole row in the message.
[[noreturn]] void badRow(const char* table, const char* row) {
    throw std::logic_error(std::string(table) + ": malformed seeding row: " + row);
}

void fillRows(store::Table& t, const char* table, std::span<const char* const> rows, int maxGroups,
              bool withSf0) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The rows are padded into columns, so runs of spaces must not yield empty cells.
        const QStringList cells = QString::fromLatin1(rows[i]).split(u' ', Qt::SkipEmptyParts);
        // One cell for the position, one for sf0 if present and one per number of groups from 2
        // up: 8 cells for the limit of 8, 17 for 16 with sf0. The position must also match the
        // row's place in the list, which catches swapped or doubled lines.
        const qsizetype expected = 1 + (withSf0 ? 1 : 0) + (maxGroups - 1);
        if (cells.size() != expected || cells[0].toInt() != static_cast<int>(i) + 1)
            badRow(table, rows[i]);
        const int r = t.appendBlank();
        qsizetype c = 0;
        t.setInteger(r, "setznr", cells[c++].toInt());
        if (withSf0) t.setInteger(r, "sf0", cells[c++].toInt());
        // n names the fields while c walks the cells, and both advance even when "-" skips a cell.
        // In row 2 of kG2_08erRows the cell for 5 groups is 2/-3, which puts "2" into g5_pl and
        // "-3" into g5_gr.
        for (int n = 2; n <= maxGroups; ++n, ++c) {
            if (cells[c] == u"-") continue;
            const QStringList parts = cells[c].split(u'/');
            if (parts.size() != 2) badRow(table, rows[i]);
            t.setText(r, QStringLiteral("g%1_pl").arg(n), parts[0]);
            t.setText(r, QStringLiteral("g%1_gr").arg(n), parts[1]);
        }
    }
}

// An existing file is not rewritten, so a change to the rows above reaches only folders where the
// file is missing.
void createWhenMissing(const store::WorkFolder& folder, const char* name,
                       const store::Layout& layout, std::span<const char* const> rows,
                       int maxGroups, bool withSf0) {
    const QString fileName = QLatin1String(name);
    if (folder.tableExists(fileName)) return;
    store::Table t(folder.tablePath(fileName), layout);
    fillRows(t, name, rows, maxGroups, withSf0);
    t.save();
}

}  // namespace

void createSeedingTables(const store::WorkFolder& folder) {
    createWhenMissing(folder, tables::kG2_08er, tables::g2_08er(), kG2_08erRows, 8, false);
    createWhenMissing(folder, tables::kG8_16er, tables::g8_16er(), kG8_16erRows, 8, false);
    createWhenMissing(folder, tables::kG16_32er, tables::g16_32er(), kG16_32erRows, 16, true);
}

}  // namespace shell
