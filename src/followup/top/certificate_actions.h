#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "followup/top/page_state.h"
#include "followup/top/top_context.h"
#include "followup/top/top_page_def.h"
#include "platform/messages.h"
#include "shell/display_feed.h"

// What the certificate button of a TOP page hands to the certificate program and the external
// display: a click writes the final groups with the places they decide and the long names of
// the imported participants; the hidden gesture writes the long names of the rating list with
// the final groups, or on the page that says so the certificate file of all players.
namespace followup {

// The click: the long names and the final groups of the page's sex; without imported
// participants only the abort message. Then, where the page's click does so, the place offsets
// of its build, also after the abort. A final-group name the gate refuses stops it before
// anything is written.
std::vector<platform::Message> exportFinalGroups(const SystemDef& system, const PageState& page,
                                                 bool female, TopContext& ctx,
                                                 const shell::DisplayIo& io = {});

// The question the gesture asks first; nothing when the gesture does nothing at all (the file
// of all players without imported participants).
std::optional<platform::Message> gestureQuestion(const SystemDef& system,
                                                 const store::WorkFolder& work);

struct GestureDone {
    std::vector<platform::Message> messages;
    QStringList lines;  // the certificate file's lines, for the window that shows them
};

// The gesture after the operator said Yes.
GestureDone runGesture(const SystemDef& system, const PageState& page, bool female, TopContext& ctx,
                       const shell::DisplayIo& io = {});

}  // namespace followup
