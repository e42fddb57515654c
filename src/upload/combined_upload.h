#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "bridge/upload_hook.h"
#include "platform/messages.h"
#include "platform/outcome.h"
#include "store/work_folder.h"

// The combined upload of a tournament with knock-out parts: the chosen special systems'
// collectors and the knock-out program's chosen disciplines into KO_Export_ges, then the
// chosen groups' games with them into one file.
namespace upload {

using bridge::CombinedChoice;
using bridge::CombinedDialogs;
using bridge::KoProgramFiles;

// The question of a run without groups; Yes goes on without them.
platform::Message noGroupsQuestion();

// The click of the writer button. The outcome holds what is left to say at the end (the
// closing "E R L E D I G T  !!" once the file is on disk); done false when the run ended early.
platform::Outcome runCombinedUpload(const store::WorkFolder& work, const CombinedChoice& choice,
                                    const CombinedDialogs& dialogs);

}  // namespace upload
