/*
 * Wraps event delivery so that a StoreError escaping an event handler becomes a stop box;
 * exceptions of other types still pass through.
 */
#include "platform/guarded_application.h"

#include "platform/messages.h"
#include "store/store_error.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const store::StoreError& e) {
        messages().tell(QStringLiteral("Der Vorgang wurde abgebrochen:\n\n") + e.message(),
                        QStringLiteral("FEHLER:"), Icon::Stop);
    }
    // An event whose handler threw is reported as handled.
    return true;
}

}  // namespace platform
