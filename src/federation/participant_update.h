#pragma once

#include <QString>
#include <functional>

#include "federation/identity_reattach.h"
#include "federation/participant_matching.h"
#include "store/session.h"
#include "store/work_folder.h"

// Brings a running tournament in step with a later participant download, as the operator runs
// it: the file choice, the hand-matching screen when pairs are left, and the messages on the way.
namespace federation {

// Opens the hand-matching screen; true when the unpaired entries become new participants.
using HandMatching = std::function<bool(const store::WorkFolder&)>;

enum class UpdateResult { Cancelled, Failed, Done };

struct UpdateEntry {
    ReattachForm form = ReattachForm::ResetScreen;
    HandMatching handMatching;                 // empty: the hand-matching screen
    std::function<void()> beforeHandMatching;  // the group-stage screen refreshes itself
    store::Session* callerTables = nullptr;    // closed by the import
};

// The whole update from the file choice to the closing message.
UpdateResult runParticipantUpdate(const store::WorkFolder& work, const UpdateEntry& entry);

// The steps after the import, for a download already read into spieler_ttr.
UpdateResult updateFromImportedDownload(const store::WorkFolder& work, const UpdateEntry& entry);

}  // namespace federation
