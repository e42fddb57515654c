#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/path_map.h"
#include "store/work_folder.h"

// The place offsets of TOP groups whose places do not start at 1 (Platz_Top16_24): a player's
// final place is his place in the group plus the group's offset.
namespace followup {

inline constexpr const char* kPlaceOffsetsTable = "Platz_Top16_24.DBF";

struct PlaceOffset {
    QString code;  // the group code; rows are found by the trimmed code, compared exactly
    int offset = 0;
};

// Writes one row per group (found or appended), with today's date and the trimmed class, and
// leaves the rows of other groups as they are. A store failure throws store::StoreError.
void writePlaceOffsets(const store::WorkFolder& work, const std::vector<PlaceOffset>& rows,
                       const QString& klasse, const QDate& today,
                       const QString& displayDir = platform::displayFolder());

}  // namespace followup
