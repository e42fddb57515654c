#include "platform/document_opener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>
#include <optional>

#include "platform/desktop_handler.h"

namespace platform {
namespace {

std::optional<bool> switchedOn;  // unset: decided by the platform

bool hasScreen() {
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
DocumentOpener* installed = nullptr;

}  // namespace

DocumentOpener& documentOpener() {
    return installed ? *installed : desktop;
}

DocumentOpener* installDocumentOpener(DocumentOpener* opener) {
    DocumentOpener* before = installed;
    installed = opener;
    return before;
}

void setDesktopOpeningEnabled(bool enabled) {
    switchedOn = enabled;
}

bool desktopOpeningEnabled() {
    return switchedOn.value_or(hasScreen());
}

}  // namespace platform
