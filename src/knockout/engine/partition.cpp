/*
 * Finds where a partition lies in a bracket table and refuses it when the table does not have the
 * expected shape. The key selects the definition, the discipline or the row count fixes the block,
 * and the selector fields confirm the place. Code that gets a PartitionRef can therefore turn
 * partition rows into store rows without checking the bounds again, as long as the table keeps its
 * rows.
 */
#include "knockout/engine/partition.h"

namespace knockout::engine {

namespace {

QString tableName(const SystemLayout& L) {
    return QString::fromLatin1(L.table.data(), static_cast<qsizetype>(L.table.size()));
}

// The first row of the discipline's block, or -1.
int blockStart(const store::Table& t, int d0) {
    for (int row = 0; row < t.recordCount(); ++row)
        if (t.intOr0(row, "D_0") == d0) return row;
    return -1;
}

}  // namespace

FoundPartition findPartition(const store::Table& t, const SystemLayout& L, std::string_view key,
                             int d0) {
    const PartitionDef* def = nullptr;
    for (const PartitionDef& p : L.partitions)
        if (p.key == key) def = &p;
    if (!def) return {std::nullopt, QStringLiteral("Unbekannter Teil des KO-Feldes.")};

    const int blockRows = L.totalRows();
    int base = 0;  // 0-based row of the block
    if (L.fields == FieldSet::MainConsolation) {
        base = blockStart(t, d0);
        if (base < 0)
            return {std::nullopt, QStringLiteral("Die Disziplin %1 fehlt in der Tabelle %2.")
                                      .arg(d0)
                                      .arg(tableName(L))};
        // The block must fit into the table, end with this discipline and not run on into one more
        // row. For a block of 32 rows starting at row 32, row 63 must still carry the number and
        // row 64, if there is one, must not. The bounds are tested first because the later terms
        // read those rows.
        if (base + blockRows > t.recordCount() || t.intOr0(base + blockRows - 1, "D_0") != d0 ||
            (base + blockRows < t.recordCount() && t.intOr0(base + blockRows, "D_0") == d0))
            return {std::nullopt, QStringLiteral("Die Disziplin %1 der Tabelle %2 hat nicht %3 "
                                                 "Zeilen.")
                                      .arg(d0)
                                      .arg(tableName(L))
                                      .arg(blockRows)};
    } else if (t.recordCount() != blockRows) {
        return {std::nullopt, QStringLiteral("Die Tabelle %1 hat %2 statt %3 Zeilen.")
                                  .arg(tableName(L))
                                  .arg(t.recordCount())
                                  .arg(blockRows)};
    }
    // The block base counts from 0 and the partition's first row from 1, so their sum is a record
    // number counted from 1. Base 32 and first row 17 give record 49, and tableRow(1) gives store
    // row 48.
    PartitionRef ref{&L, def, base + def->first, d0};
    const QString d1(QChar::fromLatin1(def->d1));
    // Only the first and last row of the partition are compared, which is enough to notice a
    // shifted block. An empty `d2` or a table without `D_2` passes.
    for (int r : {1, L.partitionRows}) {
        const int row = ref.tableRow(r);
        const bool d2ok =
            def->d2.empty() || !t.hasField("D_2") ||
            t.trimmed(row, "D_2") == QLatin1String(def->d2.data(), qsizetype(def->d2.size()));
        if (t.trimmed(row, "D_1") != d1 || !d2ok)
            return {std::nullopt, QStringLiteral("Die Tabelle %1 ist beschädigt (Satz %2).")
                                      .arg(tableName(L))
                                      .arg(row + 1)};
    }
    return {ref, {}};
}

std::vector<PartitionRef> allPartitions(const store::Table& t, const SystemLayout& L, int d0) {
    std::vector<PartitionRef> out;
    for (const PartitionDef& p : L.partitions)
        if (auto f = findPartition(t, L, p.key, d0); f.ref) out.push_back(*f.ref);
    return out;
}

}  // namespace knockout::engine
