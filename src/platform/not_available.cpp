/*
 * Words the "not yet available" text and shows it as a timed box, whose answer is dropped.
 */
#include "platform/not_available.h"

#include "platform/messages.h"

namespace platform {

QString notAvailableText(const QString& caption) {
    return QStringLiteral("„%1“ ist in dieser Version noch nicht verfügbar.").arg(caption);
}

void tellNotAvailable(const QString& caption) {
    messages().timed(notAvailableText(caption), 2000);
}

}  // namespace platform
