/*
 * Finds an open window by form name in the screen registry, searching from the end of its list.
 */
#include "knockout/common/knockout_window.h"

#include <QWidget>

#include "platform/screen_registry.h"

namespace knockout {

KnockoutWindow* findKnockoutWindow(const QString& formName) {
    const QString wanted = formName.toUpper();
    const QList<QWidget*> open = platform::screens().windows();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        if (platform::ScreenRegistry::formName(*it) != wanted) continue;
        // The first window of that name settles the search, even if it lacks this interface and
        // gives nullptr.
        auto* owner = dynamic_cast<KnockoutWindow*>(*it);
        if (owner && (*it)->isMinimized()) (*it)->showNormal();
        return owner;
    }
    return nullptr;
}

}  // namespace knockout
