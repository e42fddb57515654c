#pragma once

#include <QString>

#include "platform/messages.h"

// Every code of a TOP system that becomes a key of tt_alle/tt_ausw or a file name passes here:
// typed into a name box, chosen in a combo, loaded from Spezial_tt.
namespace followup {

struct TopCode {
    QString code;     // four characters, padded with blanks; empty: no group named
    QString message;  // why the text was refused; empty when accepted
    bool accepted() const { return message.isEmpty(); }
    bool named() const { return accepted() && !code.isEmpty(); }
    QString trimmed() const { return code.trimmed(); }
};

// The program's group-code check, and beyond it the refusal of codes beginning with "___",
// which belong to the collective umpire-sheet groups.
TopCode topCode(const QString& text);

// The refusal as the operator sees it, naming the box the code came from.
platform::Message topCodeRefusal(const QString& box, const TopCode& refused);
// A box that must name a group and is empty.
platform::Message missingCodeMessage(const QString& box);

}  // namespace followup
