#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

#include "store/dbf_table.h"

// Orders of participant rows for the lists and exports, built in memory.
namespace participants {

struct SortKey {
    std::function<QString(const store::Table&, int row)> key;
};

// The fields' stored texts (trailing blanks included) one after the other: one text key.
SortKey fieldsKey(std::initializer_list<const char*> fields);

// The rows ordered by the keys under German collation, the first key first; rows with equal
// keys keep the order they came in.
std::vector<int> sortRows(const store::Table& table, std::vector<int> rows,
                          const std::vector<SortKey>& keys);

// The rows not marked for deletion that the filter lets through, in record order.
std::vector<int> liveRows(const store::Table& table, const store::RowFilter& filter = {});

}  // namespace participants
