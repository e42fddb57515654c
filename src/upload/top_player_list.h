#pragma once

#include <QString>

#include "store/work_folder.h"
#include "upload/bracket_walk.h"

namespace upload {

// The persons of a Top system's player list (`Top48Spieler`, `Top24aSpieler`, `Top24Spieler`) by
// `LfdNr`; the first row of a number counts. A missing list knows nobody.
PersonOf topPlayerList(const store::WorkFolder& work, const QString& table);

// The persons of a main and consolation player table: the rows of discipline d0 (`Disz` read as
// a number) and, where the table keeps both draws, of that draw ("HAUPT", "TROST"), by
// `Lfd_Nr`. A missing table knows nobody.
PersonOf mainConsolationPlayers(const store::WorkFolder& work, const QString& table, int d0,
                                const QString& draw = {});

}  // namespace upload
