#pragma once

#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <vector>

#include "knockout/output/player_text.h"
#include "store/dbf_table.h"

// The print arrays of a knock-out draw print: one row per bracket row of a draw, seven columns
// each, which the draw layouts read as values named "<array>_<row>_<column>".
namespace knockout::output {

// Columns: 1 the player slot's player, 2 the winner, 3 the result, 4 a caption, 5 the row
// number, 6 "T " and the table, 7 the time, the last two only while the match has no winner.
struct PrintRow {
    std::array<QString, 7> col;
    QString& operator[](int column) { return col.at(static_cast<std::size_t>(column - 1)); }
    const QString& operator[](int column) const {
        return col.at(static_cast<std::size_t>(column - 1));
    }
};

struct PrintArray {
    QString name;
    std::vector<PrintRow> rows;
    PrintRow& row(int r) { return rows.at(static_cast<std::size_t>(r - 1)); }
    const PrintRow& row(int r) const { return rows.at(static_cast<std::size_t>(r - 1)); }
    int size() const { return static_cast<int>(rows.size()); }
};

// An array of n empty rows; numbered: column 5 holds the row number.
PrintArray printArray(const QString& name, int n, bool numbered);

// Fills the array from the given table rows, in that order, from its row `firstRow` on. A
// player slot that is not blank gives column 1 in the form playerForm says for that table row;
// a winner gives columns 2 (plain) and 3; a match without winner, or a called one, its table and
// time in columns 6 and 7. Cells whose condition fails keep what they hold.
void fillPrintRows(PrintArray& array, const store::Table& bracket, const std::vector<int>& rows,
                   const store::Table* players,
                   const std::function<PlayerForm(int row)>& playerForm, int firstRow = 1);

// The two rows of a 2-slot draw from its first table row into the array's rows r and r + 1,
// every player by name only; the second row has no winner slot.
void fillPairRows(PrintArray& array, int r, const store::Table& bracket, int firstTableRow,
                  const store::Table* players);

// Every cell of the arrays as a value "<NAME>_<row>_<column>".
void addPrintValues(QVariantMap& values, const PrintArray& array);
QString printValueName(const QString& array, int row, int column);

}  // namespace knockout::output
