/*
 * Converts records of a game table into UploadRow values. commonRow reads the fields that must
 * exist, and comparisonRows adds those of the comparison table and marks the knock-out rows.
 * Deleted records are left out, so a position in the result counts live records only; storeUpload
 * relies on this when it writes results back.
 */
#include "upload/upload_row.h"

#include "store/dbf_table.h"

namespace upload {

namespace {

// Lets a table without this field still be read; the value is then empty.
QString fieldOr(const store::Table& t, int row, const char* name) {
    return t.hasField(name) ? t.text(row, name) : QString();
}

UploadRow commonRow(const store::Table& t, int row) {
    UploadRow r;
    r.gruppe = t.text(row, "gruppe").trimmed();
    r.runde = static_cast<int>(t.intOr0(row, "runde"));
    r.spiel = static_cast<int>(t.intOr0(row, "spiel"));
    r.sperr = t.isTrue(row, "sperr");
    r.saetze = static_cast<int>(t.intOr0(row, u"SÄTZE"));
    r.satzA = static_cast<int>(t.intOr0(row, "satz_a"));
    r.satzB = static_cast<int>(t.intOr0(row, "satz_b"));
    r.punktA = static_cast<int>(t.intOr0(row, "punkt_a"));
    r.punktB = static_cast<int>(t.intOr0(row, "punkt_b"));
    // Not trimmed, because the points are found by position: in " 511" the leading blank belongs
    // to A's 5.
    for (int k = 0; k < 7; ++k) r.satz[k] = t.text(row, kGameFields[k]);
    r.nameA = t.trimmed(row, "name_a");
    r.nameB = t.trimmed(row, "name_b");
    r.clubA = t.trimmed(row, "verein_a");
    r.clubB = t.trimmed(row, "verein_b");
    r.ageGroupA = t.trimmed(row, "ak_group_a");
    r.ageGroupB = t.trimmed(row, "ak_group_b");
    r.playerA = t.trimmed(row, "player_a");
    r.playerB = t.trimmed(row, "player_b");
    // Kept with its blanks, unlike the names and ids around it.
    r.internalNrA = t.text(row, "internr_a");
    r.internalNrB = t.text(row, "internr_b");
    r.ok = static_cast<int>(t.intOr0(row, "ok"));
    r.type0 = t.trimmed(row, "type0");
    // A row without a type counts as singles; assembleUpload compares this text with the
    // competition's type.
    if (r.type0.isEmpty()) r.type0 = QStringLiteral("Einzel");
    return r;
}

}  // namespace

std::vector<UploadRow> comparisonRows(const store::Table& comparison) {
    std::vector<UploadRow> rows;
    // Deleted records are counted as well, so this is an upper bound.
    rows.reserve(static_cast<std::size_t>(comparison.recordCount()));
    for (int row = 0; row < comparison.recordCount(); ++row) {
        if (comparison.isDeleted(row)) continue;
        UploadRow r = commonRow(comparison, row);
        r.vorrunde = comparison.isTrue(row, "vorrunde");
        r.knockOut = comparison.trimmed(row, "GrSort") == u"zzzz";
        r.internalNrA2 = fieldOr(comparison, row, "internr_a2");
        r.internalNrB2 = fieldOr(comparison, row, "internr_b2");
        r.akTour = static_cast<int>(comparison.intOr0(row, "Ak_Tour"));
        rows.push_back(std::move(r));
    }
    return rows;
}

}  // namespace upload
