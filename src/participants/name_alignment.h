#pragma once

#include <QString>

namespace participants {

// A name as it is stored in tt_alle: trimmed, and a leading number right-aligned in three
// characters ('5 Beispiel' -> '  5 Beispiel'), as the knock-out program writes its running
// numbers; cut to the field's 20 characters.
QString alignedName(const QString& typed);

// The value of a leading number the way dBase's VAL() reads it: optional blanks, a sign,
// digits and a decimal part; 0 when the text does not begin with a number.
double leadingNumber(const QString& text);

}  // namespace participants
