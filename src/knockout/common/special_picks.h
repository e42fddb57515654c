#pragma once

#include <QString>

#include "store/work_folder.h"

namespace knockout {

// The group a Top window's panel picked for letter k (1 = A ..) of one sex, kept in `Spezial_tt`
// under the system's kind ("TOP24-KO", "TOP24a-KO"): the row saved before for that sex and letter
// takes it, else a new one. Store errors pass to the caller.
void saveSpecialPick(const store::WorkFolder& work, const QString& kind, bool women, int k,
                     const QString& group);

}  // namespace knockout
