/*
 * Loads Qt's German catalogue and installs it, returning the translator only when both steps
 * succeed.
 */
#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

QTranslator* loadGermanQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        // Otherwise it would stay an idle child of the application.
        delete translator;
        return nullptr;
    }
    return translator;
}

}  // namespace platform
