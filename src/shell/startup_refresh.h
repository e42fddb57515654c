#pragma once

#include <QString>

#include "platform/path_map.h"
#include "shell/display_feed.h"
#include "store/work_folder.h"

namespace shell {

// Brings the display folder up to date at start-up, after the structure check: deletes every old
// "Ext_*.dbf" (whoever wrote it), creates the folder when missing, copies the group list, every
// group's game table, the knock-out tables present and the settings, deletes an outdated
// "Platz_Top16_24.dbf", and clears away a folder "EXTERNE_v_ERGEBNISANZEIGE" directly under the
// working folder unless that is the display folder itself. Never stops and tells the operator
// nothing: a deletion or copy that fails is tried once more after a short wait, then skipped.
void refreshDisplayFolder(const store::WorkFolder& work,
                          const QString& displayDir = platform::displayFolder(),
                          const DisplayIo& io = {});

inline constexpr int kRefreshRetryWaitMs = 300;
inline constexpr const char* kPlaceOffsetFile = "Platz_Top16_24.dbf";
inline constexpr const char* kStrayDisplayFolder = "EXTERNE_v_ERGEBNISANZEIGE";

}  // namespace shell
