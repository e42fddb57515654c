#pragma once

#include <QString>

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

// The check as the group field runs it when it is left: a refusal is told to the operator
// (a box with OK and an empty title); returns the text the field keeps.
QString gruppenNameCheck(const QString& text);

// Whether a stored code (for example from a foreign backup) may become part of a file name:
// trimmed, one to four characters of the allowed alphabet, no inner blank, not reserved.
bool isFileSafeGroupCode(const QString& stored);

}  // namespace participants
