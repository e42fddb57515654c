#pragma once

#include "groupstage/upload_lists.h"

namespace groupstage {

// Shows a list's messages, then its rows in the list's report (the games in the wide preview,
// the players and age classes in the narrow one); nothing more when it has no rows.
void showUploadList(const UploadListRun& run, UploadList list);

}  // namespace groupstage
