#pragma once

#include <QString>
#include <vector>

#include "groups/group_forming.h"
#include "participants/participant_search.h"
#include "store/dbf_table.h"

// Narrowing, ordering and searching the participants still to be placed in a group.
namespace groups {

// The fields and widths the filter goes by are those of the participant screen's filter.
using FilterKind = participants::FilterField;
enum class ParticipantOrder { Name, TeilName, Club, AgeClass, Rating, BirthYear };

inline constexpr const char* kOhne = "-ohne-";

// The column the filter compares: "Ak", "Exp_9", "Bezirk"; empty for no filter.
QString filterColumn(FilterKind kind);

struct FilterValue {
    QString value;  // as stored, or "-ohne-" for the blank value
    QString count;  // the free participants with that value, three characters
};

// Every value of the kind's field over all of tt_alle, ascending, each with the number of free
// participants that hold it (clubs compared uncut).
std::vector<FilterValue> filterValues(const store::Table& ttAlle, const std::vector<WorkRow>& work,
                                      FilterKind kind);
// The chosen value as the filter compares it: upper case, trimmed, padded to the field width.
QString filterKey(FilterKind kind, const QString& value);
// Whether a free participant passes the filter with that key ("-OHNE" picks the blank ones).
bool passesFilter(const WorkRow& row, FilterKind kind, const QString& key);

// The rows in the order, ties in work-list order.
void sortRows(std::vector<int>& rows, const std::vector<WorkRow>& work, ParticipantOrder order);

// Position of the first name that begins with the typed text (from the fifth character for
// names that carry the knock-out program's running number), or -1.
int findName(const std::vector<QString>& names, const QString& typed, bool koNames);
// Position of the first name that begins with the running number, right-aligned to three.
int findNumber(const std::vector<QString>& names, const QString& digits);

}  // namespace groups
