#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/outcome.h"
#include "shell/display_feed.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The place offsets of the final groups whose places do not start at 1: a player's final place
// is his place in the group plus the group's offset. The external display and the certificate
// export of the group stage read them from the copy in the display folder; the file counts only
// on the day it was written and the day after.
namespace followup {

inline constexpr const char* kPlaceOffsetTable = "Platz_Top16_24";

const store::Layout& placeOffsetLayout();

struct PlaceOffset {
    QString group;  // the group's code
    int offset = 0;
};

// The offset of a group that decides the final places from firstPlace on; none for a group whose
// places start at 1, which gets no row.
std::vector<PlaceOffset> offsetsOfFirstPlaces(
    const std::vector<std::pair<QString, int>>& groupsWithFirstPlace);

// Whether an offsets file last changed on that day has expired by today.
bool placeOffsetsExpired(const QDate& lastChanged, const QDate& today);

// Writes the offsets into "Platz_Top16_24.DBF" of the working folder: a file that has expired
// is started anew, each group's row (trimmed code, compared exactly) is taken or appended and
// gets the offset, today's date and the class (trimmed, cut to 11 characters); the rows of other
// groups stay. Then the file is copied to the display folder under the same name, with one more
// try after a short wait; a copy that fails tells nobody. Not done, with the store's message,
// when the working file cannot be written; it is then as it was.
platform::Outcome writePlaceOffsets(const store::WorkFolder& work,
                                    const std::vector<PlaceOffset>& offsets, const QString& klasse,
                                    const QDate& today = QDate::currentDate(),
                                    const QString& displayDir = platform::displayFolder(),
                                    const shell::DisplayIo& io = {});

// The offset of a group in an offsets table: its row's Platz, 0 without a row.
int placeOffsetIn(const store::Table& offsets, const QString& group);

// The offset of a group as the working folder's file holds it today: 0 when the file is
// missing, expired or unreadable, or has no row of the group.
int placeOffset(const store::WorkFolder& work, const QString& group,
                const QDate& today = QDate::currentDate());

}  // namespace followup
