#pragma once

#include <QString>

#include "store/dbf_table.h"

namespace upload {

// spieler_ttr as the writers read it. A table of an older import lacks the competition type as
// its 23rd field: it is rebuilt with `type0` there, every row "Einzel", and saved so.
store::Table loadPersonTable(const QString& path);

}  // namespace upload
