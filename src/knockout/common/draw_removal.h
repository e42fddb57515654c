#pragma once

#include <QString>
#include <vector>

#include "store/session.h"

namespace knockout {

// A Top system's draw gone: the session's tables closed, the named tables removed from the
// working folder and their copies from the display folder.
void removeDrawTables(store::Session& session, const QString& displayDir,
                      const std::vector<const char*>& tables);

}  // namespace knockout
