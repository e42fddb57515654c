#pragma once

#include <QString>

#include "platform/messages.h"

// Group codes name the group's game table, standings table and display copy, so a code must be
// usable as part of a file name. This check is the one gate through which a typed or stored
// code becomes a file name.
namespace participants {

struct GroupCodeResult {
    QString code;     // the accepted code, four characters padded with blanks; empty: no group
    QString message;  // why the text was refused; empty when accepted
    bool accepted() const { return message.isEmpty(); }
};

// Checks a typed group: trims it, takes four characters, refuses the reserved "ZEIT" and
// "____" and any character outside 0-9, "_", A-Z, Ä, Ö, Ü and blank, and turns inner blanks into
// underscores. A refused text leaves an empty code.
GroupCodeResult checkGroupCode(const QString& text);

// The box in which the group field tells a refused code: the refusal, OK and an empty title.
platform::Message groupCodeRefusal(const GroupCodeResult& refused);

// Whether a stored code (for example from a foreign backup) may become part of a file name:
// trimmed, one to four characters of the allowed alphabet, no inner blank, not reserved.
bool isFileSafeGroupCode(const QString& stored);

}  // namespace participants
