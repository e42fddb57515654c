#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "knockout/engine/system_layout.h"
#include "store/dbf_table.h"

namespace knockout::engine {

// One partition of a bracket table as it lies on disk: row r of it is record first + r - 1.
struct PartitionRef {
    const SystemLayout* layout = nullptr;
    const PartitionDef* def = nullptr;
    int first = 1;  // first record
    int d0 = 0;     // the discipline of a main/consolation table

    int tableRow(int r) const { return first + r - 2; }  // 0-based row of the store
    int record(int r) const { return first + r - 1; }
    int number(int r) const { return def->numberBase + r; }  // player number seeded at row r
    bool operator==(const PartitionRef& o) const {
        return def == o.def && first == o.first && d0 == o.d0;
    }
};

// The partition with the given key; for a main/consolation table the discipline's block too.
// Checks the row count and the selector fields, and says what is wrong in German.
struct FoundPartition {
    std::optional<PartitionRef> ref;
    QString problem;
};
FoundPartition findPartition(const store::Table& table, const SystemLayout& layout,
                             std::string_view key, int d0 = 0);

// Every partition of a Top table (or of one discipline of a main/consolation table).
std::vector<PartitionRef> allPartitions(const store::Table& table, const SystemLayout& layout,
                                        int d0 = 0);

}  // namespace knockout::engine
