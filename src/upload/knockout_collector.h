#pragma once

#include <QString>
#include <vector>

#include "platform/messages.h"
#include "store/work_folder.h"
#include "upload/upload_row.h"

// A knock-out system's part of the upload: one row per decided match of its bracket table, with
// both players' identities from its player list. Each system brings its own collector; the
// combined writer runs those of the chosen systems in a fixed order.
namespace upload {

struct CollectorRun {
    std::vector<UploadRow> rows;
    std::vector<platform::Message> messages;
};

class KnockOutCollector {
  public:
    virtual ~KnockOutCollector() = default;
    // The entry of the upload page's discipline list that chooses the system.
    virtual QString entry() const = 0;
    virtual CollectorRun collect(const store::WorkFolder& work) const = 0;
};

// The identity of both players decides whether a row can go up: 3 with both ids and equal age
// groups, else differing (the system's own code) or 0 without an id. Rows with 3 are numbered
// on from number.
void markReadiness(UploadRow& row, int differingAgeGroups, int& number);

// The row's result string (stored from the winner's view) split from A's view: game scores and
// totals, and the string itself turned to A's view. Fewer than three games cannot be told from an
// unfinished match, and a game that is not a score (letters, quotes, a loser above 97) makes the
// whole text no result: both leave the row out of the upload (ok 0). More than seven games, or a
// trailing comma, give the games but no totals.
void applyResult(UploadRow& row, const QString& stored, bool bWon);

}  // namespace upload
