/*
 * Sets up the application object and program-wide behaviour first, then hands the working folder
 * to gr_start, whose return value becomes the exit code.
 */
#include <QApplication>
#include <QDir>

#include "app/start_program.h"
#include "platform/blank_titles.h"
#include "platform/guarded_application.h"
#include "platform/gui_probe.h"
#include "platform/plain_labels.h"
#include "platform/qt_translations.h"
#include "platform/window_owner.h"

// The working folder is the folder given as the first argument, else the current folder.
int main(int argc, char** argv) {
    platform::GuardedApplication app(argc, argv);
    platform::loadGermanQtTranslations();
    // By default Qt would quit once the last visible window closes, even between two windows.
    app.setQuitOnLastWindowClosed(false);
    platform::keepEmptyTitlesBlank();
    platform::showLabelsAsPlainText();
    platform::installGuiProbe();
    platform::installWindowOwnership();
    const QStringList args = QApplication::arguments();
    shell::StartEnvironment env;
    env.workDir = args.size() > 1 ? args[1] : QDir::currentPath();
    // Creates missing parent folders too; an existing folder stays as it is.
    QDir().mkpath(env.workDir);
    return shell::gr_start(env);
}
