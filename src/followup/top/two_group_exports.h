#pragma once

#include <optional>
#include <span>
#include <vector>

#include "followup/top/page_state.h"
#include "followup/top/top_context.h"
#include "platform/messages.h"
#include "shell/display_feed.h"

// What the certificate button of a two-group TOP page hands to the certificate program and the
// external display: a click writes the final groups with the places they decide and the long
// names; the hidden gesture writes the certificate file of all players or the long names of the
// rating list.
namespace followup {

enum class CertificateGesture {
    AllPlayersCsv,  // "__Urkunden_Daten_alle_Spieler.csv"
    RatingList,     // the long names from ttr_tabelle with the final groups
};

// The places a final group decides, in the order of the page's name boxes.
struct FinalPlacesDef {
    int firstPlace;
    int places;
};

struct TwoGroupCertificateDef {
    std::span<const FinalPlacesDef> finals;
    bool clickRecordsOffsets;  // a click ends with the place offsets of the build
    CertificateGesture gesture;
};

// nullptr: the page shows no certificate button.
const TwoGroupCertificateDef* twoGroupCertificate(TopSystem id);

// The click: the long names of the imported participants and the final groups of the page's
// sex; without imported participants only the abort message. Then, where the page's click does
// so, the place offsets of its final groups, also after the abort.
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
