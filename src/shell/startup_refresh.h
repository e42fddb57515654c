#pragma once

#include <QString>

#include "platform/path_map.h"
#include "shell/display_feed.h"
#include "store/work_folder.h"

namespace shell {

// What one refresh did, for those who watch it; the operator is told nothing.
struct DisplayRefresh {
    int written = 0;          // copies written
    int retries = 0;          // deletion passes and copies tried a second time
    int waits = 0;            // waits before those
    bool unwritable = false;  // the folder took no new file, so nothing more was tried
};

// Brings the display folder up to date at start-up, after the structure check: deletes every old
// "Ext_*.dbf" (whoever wrote it), creates the folder when missing, copies the group list, every
// group's game table, the knock-out tables present and the settings, deletes an outdated
// "Platz_Top16_24.dbf", and clears away a folder "EXTERNE_v_ERGEBNISANZEIGE" directly under the
// working folder unless that is the display folder itself. Never stops and tells the operator
// nothing: a deletion or copy that fails is tried once more after a short wait, then skipped,
// unless the folder has shown that it takes no new file: then nothing more is tried or waited
// for.
DisplayRefresh refreshDisplayFolder(const store::WorkFolder& work,
                                    const QString& displayDir = platform::displayFolder(),
                                    const DisplayIo& io = {});

inline constexpr int kRefreshRetryWaitMs = 300;
inline constexpr const char* kPlaceOffsetFile = "Platz_Top16_24.dbf";
inline constexpr const char* kStrayDisplayFolder = "EXTERNE_v_ERGEBNISANZEIGE";

}  // namespace shell
