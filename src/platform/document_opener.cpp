/*
 * Hands files to the desktop through a replaceable opener. Callers get the installed opener or
 * else the built-in one, and it is the built-in one that consults the on/off switch and looks for
 * a handler before it opens the file.
 */
#include "platform/document_opener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <optional>

#include "platform/desktop_handler.h"
#include "platform/swappable.h"

namespace platform {
namespace {

std::optional<bool> switchedOn;  // unset: decided by the platform

bool hasScreen() {
    // The cast gives null both for a plain QCoreApplication and for no application at all.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

class DesktopOpener : public DocumentOpener {
  public:
    bool open(const QString& path) override {
        if (!desktopOpeningEnabled()) return true;
        if (!desktopHandlerExists(path)) return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

DesktopOpener desktop;
Swappable<DocumentOpener*> installed;

}  // namespace

DocumentOpener& documentOpener() {
    return installed.installed() ? *installed.installed() : desktop;
}

DocumentOpener* installDocumentOpener(DocumentOpener* opener) {
    return installed.install(opener);
}

void setDesktopOpeningEnabled(bool enabled) {
    switchedOn = enabled;
}

bool desktopOpeningEnabled() {
    // While the switch is unset, the screen test is made anew on each call, so a call before the
    // application object exists does not fix the answer.
    return switchedOn.value_or(hasScreen());
}

}  // namespace platform
