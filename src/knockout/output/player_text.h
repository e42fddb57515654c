#pragma once

#include <QString>

#include "store/dbf_table.h"

// A player of a knock-out draw as the printed draws, the HTML page and the spreadsheet name
// him: from the player list by his number, else as the bracket row holds him.
namespace knockout::output {

enum class PlayerForm {
    Plain,  // the name
    Club,   // name, ",", club, " (", district, ")", each part only when it is not blank
};

// The first row of the player list (`LfdNr`, `Name_a`, `Verein_a`, `Bezirk_a`) with that number
// gives the text. A number below 1 names nobody (a row freed by a removal carries 0), and
// without such a row the bracket row's own text of that side stands as it is stored, so that a
// call marker or a name without a number shows as it is. players may be null.
QString suchEinz(const store::Table* players, int number, PlayerForm form,
                 const QString& storedText);

}  // namespace knockout::output
