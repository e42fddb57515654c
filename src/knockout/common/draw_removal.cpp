/*
 * Deletes a draw's tables from the working folder, closing them first so none is still open in the
 * session, then their copies under display names.
 */
#include "knockout/common/draw_removal.h"

#include "shell/display_feed.h"

namespace knockout {

void removeDrawTables(store::Session& session, const QString& displayDir,
                      const std::vector<const char*>& tables) {
    session.closeAll();
    for (const char* t : tables) session.folder().removeTable(QLatin1String(t));
    const store::WorkFolder display(displayDir);
    for (const char* t : tables) display.remove(shell::displayName(QLatin1String(t)));
}

}  // namespace knockout
