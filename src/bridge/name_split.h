#pragma once

#include <QString>

// The names of the qualifiers split for the knock-out program's draw rows. Names taken over from
// that program begin with its participant number in three characters and "-" (" 13-Meier Anna",
// in older data "013-Meier,Anna"); names entered here have no number ("Meier, Anna").
namespace bridge {

// What the first three characters read as, as a number: leading blanks, a sign and digits up to
// the first other character; 0 when they hold none.
int leadingValue(const QString& text);

struct NameParts {
    int number = 0;  // the participant number, 0 for a name without one
    QString surname;
    QString firstName;
};

// With a number the separator (the first comma, else the first blank) is looked for from the
// fifth character on, behind the "nnn-" prefix, so that a number padded with blanks does not
// split the name; the surname runs from the fifth character. Without a number the separator is
// the first comma when it stands at the third character or later, else the first blank when it
// does. Without a
// separator the whole rest is the surname. Trailing blanks of the field do not count.
NameParts splitName(const QString& name);

}  // namespace bridge
