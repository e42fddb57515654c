#pragma once

#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "knockout/engine/system_layout.h"
#include "store/dbf_table.h"
#include "upload/upload_row.h"

// The walk every special knock-out system's collector shares: the fields of one part of its
// bracket table, round by round, one row per decided match with both players' identities.
namespace upload {

struct KoPerson {
    QString name, club, internalNr, ageGroup, player;  // internalNr: the whole field
};
// The person behind a player number of the part; an empty person when the number is unknown.
using PersonOf = std::function<KoPerson(int number)>;

struct FieldWalk {
    int d3;      // `D_3` of the field
    int rounds;  // 1 for two rows, 2 for four, ... 5 for 32
    QString text;
};

// The field `D_3` of the system with its text, walked over the rounds of its draw; a number the
// system has no draw for walks no round.
FieldWalk fieldWalk(const knockout::engine::SystemLayout& system, int d3, const QString& text);

struct PartWalk {
    QString remark;          // `bemerkung` of the rows
    int differingAgeGroups;  // the readiness code when the two age groups differ
    int* number;             // the running match number, counted on over the parts
};

// The rows of one part (table rows, in table order): each field of the list that the part has,
// in list order.
void walkPart(const store::Table& bracket, const std::vector<int>& partRows,
              std::span<const FieldWalk> fields, const PersonOf& personOf, const PartWalk& walk,
              std::vector<UploadRow>& out);

// The live table rows that keep accepts, in table order.
std::vector<int> rowsWhere(const store::Table& bracket,
                           const std::function<bool(const store::Table&, int)>& keep);

}  // namespace upload
