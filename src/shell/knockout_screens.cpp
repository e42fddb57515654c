/*
 * Releases knock-out windows through the screen registry, chosen by the start of their form name.
 * The walk uses its own copy of the window list, so a release that changes the registry does not
 * upset it.
 */
#include "shell/knockout_screens.h"

#include "platform/screen_registry.h"

namespace shell {

QStringList knockOutFormPrefixes() {
    return {QStringLiteral("FORM_HAUPT_TROST"), QStringLiteral("FORM_8HAUPT_8TROST"),
            QStringLiteral("FORM_TOP24"), QStringLiteral("FORM_TOP48")};
}

void closeKnockOutScreens() {
    const QStringList prefixes = knockOutFormPrefixes();
    const QList<QWidget*> open = platform::screens().windows();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        const QString form = platform::ScreenRegistry::formName(*it);
        for (const QString& p : prefixes) {
            // The test is case-sensitive and relies on form names in upper case.
            if (form.startsWith(p)) {
                platform::screens().release(*it);
                // The window may be gone after its release, so no further prefix is tried on it.
                break;
            }
        }
    }
}

void closeTableOccupancyWindow() {
    platform::screens().release(QString::fromLatin1(kTableOccupancyName));
}

}  // namespace shell
