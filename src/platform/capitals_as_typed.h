#pragma once

#include <QLineEdit>
#include <QString>

namespace platform {

// Each letter in its capital, one character for one: "ß" has no capital letter of its own and
// stays "ß", where QString::toUpper would make "SS" of it and so let the name checks pass it.
QString capitalLetters(QString text);

// A box whose letters become capitals as they are typed.
void typeInCapitals(QLineEdit* box);

}  // namespace platform
