#pragma once

#include <optional>
#include <vector>

#include "knockout/engine/prompts.h"

class QWidget;

namespace knockout {

// The popup "TISCH:" that lists the free playing tables for a hand call: at the mouse, or for
// a scanner call at a fixed place of the window's character grid, titled with the planned
// table. Nothing when it closes without a choice.
std::optional<int> chooseTableByPopup(QWidget* owner, const std::vector<int>& freeTables,
                                      std::optional<int> planned, engine::PopupPlace place);

}  // namespace knockout
