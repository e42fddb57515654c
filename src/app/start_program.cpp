/*
 * Takes the program from the lock on the working folder, through table preparation and the modal
 * main menu, to the event loop of an otherwise empty main window. gr_start sets the order: lock,
 * startUp, menu, then the window with its quit handling switched on. A damaged table does not end
 * the start: startUp returns its text, and the menu gets a check that repeats the test and does
 * the remaining steps once the tables load.
 */
#include "app/start_program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <QSessionManager>
#include <functional>

#include "app/main_menu.h"
#include "app/program_actions.h"
#include "graphic/graphic.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/path_map.h"
#include "platform/program_flags.h"
#include "shell/folder_lock.h"
#include "shell/start_damage.h"
#include "shell/startup_refresh.h"
#include "shell/startup_tables.h"
#include "shell/structure_check.h"
#include "shell/work_files.h"
#include "store/file_save.h"
#include "store/store_error.h"

namespace shell {

MainWindow::MainWindow(const store::WorkFolder& work) : work_(work) {
    initGraphics();
    setObjectName(QStringLiteral("Form_Main"));
    setWindowTitle(QStringLiteral("RUV-Turnier Verwaltung"));
    setWindowIcon(graphicIcon("morvane3.ico"));
    resize(800, 600);
}

// Clearing first lets this run from gr_start and again from AppQuit without adding a second
// "&Datei" menu.
void MainWindow::restoreStandardMenuBar() {
    menuBar()->clear();
    menuBar()->setObjectName(QStringLiteral("Menueleiste"));
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Datei"));
    file->setObjectName(QStringLiteral("Menu_Datei"));
    file->addAction(QStringLiteral("&Beenden"), this, &QWidget::close);
}

void MainWindow::AppQuit() {
    // Both closeEvent and the session manager's request lead here; the flag lets the clean-up and
    // quit() run once.
    if (quitting_) return;
    quitting_ = true;
    show();
    // Reset before quit(), so that a close event arriving while the program quits is accepted
    // without calling back in here.
    appQuitInstalled_ = false;
    restoreStandardMenuBar();
    deleteAppQuitFiles(work_);
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (appQuitInstalled_) AppQuit();
    event->accept();
}

QString programFolder() {
    // applicationDirPath() ends without a separator: on Windows "C:/Turnier" becomes
    // "C:\Turnier\", the form blankInPathWarning expects.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator();
}

namespace {

QString displayDirOf(const StartEnvironment& env) {
    return env.displayDir.isEmpty() ? platform::displayFolder() : env.displayDir;
}

void checkAndRefresh(const store::WorkFolder& work, const QString& displayDir) {
    structurPruef(work, QStringLiteral("START"));
    refreshDisplayFolder(work, displayDir);
}

// While a table is damaged the menu opens no screen but "Backup / Restore"; once the tables load
// again (after a restore, or a file put back by hand) the rest of the start is done first.
std::function<QString()> repairedStartCheck(const store::WorkFolder& work,
                                            const QString& displayDir) {
    // Both values are captured by copy because the menu keeps the function after this call has
    // returned.
    return [work, displayDir]() -> QString {
        const QString damage = damagedStartTables(work);
        if (!damage.isEmpty()) return damagedStartText(damage);
        // A store error becomes a refusal text, so the check stays in force and the whole sequence
        // runs again before the next screen.
        try {
            checkAndRefresh(work, displayDir);
        } catch (const store::StoreError& e) {
            return e.message();
        }
        return {};
    };
}

}  // namespace

QString startUp(const StartEnvironment& env) {
    platform::flags() = platform::ProgramFlags{};
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    platform::installFonts();
    const store::WorkFolder work(env.workDir);
    // The hooks must be set before checkAndRefresh, as the structure check fills the occupancy
    // through one of them.
    wireProgramActions(work);
    // Only this program writes the folder, and it has not begun to: every temporary file of a
    // save is what a killed run left.
    store::removeTableSaveLeftovers(work.dir());
    createStartTables(work);
    const QString damage = damagedStartTables(work);
    // Leaving here skips checkAndRefresh; repairedStartCheck makes up for it later.
    if (!damage.isEmpty()) return damage;
    checkAndRefresh(work, displayDirOf(env));
    return {};
}

int gr_start(const StartEnvironment& env) {
    const store::WorkFolder work(env.workDir);
    // Stays in scope until gr_start returns. It is taken before startUp because that deletes
    // leftover save files, which is right only while no other program writes the folder.
    const FolderLock folderLock = lockWorkFolder(env.workDir);
    if (!folderLock.lock) {
        platform::messages().ask(folderLock.refusal, QStringLiteral("Programmstart"),
                                 platform::Icon::Stop, platform::Buttons::Ok);
        return 1;
    }
    QString damage;
    try {
        damage = startUp(env);
    } catch (const store::StoreError& e) {
        platform::messages().ask(e.message(), QStringLiteral("Fehler beim Programmstart"),
                                 platform::Icon::Stop, platform::Buttons::Ok);
        return 1;
    }
    // Unlike a StoreError, which ends the start with code 1, damage is only reported: the menu
    // still opens so that a backup can be restored.
    if (!damage.isEmpty()) {
        platform::messages().ask(damagedStartText(damage),
                                 QStringLiteral("Fehler beim Programmstart"), platform::Icon::Stop,
                                 platform::Buttons::Ok);
    }

    MainWindow mainWindow(work);
    {
        // The enclosing block destroys the menu, and the session it owns, before the main window
        // is shown.
        MainMenu menu(work, env.programFolder.isEmpty() ? programFolder() : env.programFolder);
        if (!damage.isEmpty()) menu.setStartCheck(repairedStartCheck(work, displayDirOf(env)));
        menu.exec();
    }
    // The menu has closed: the empty main window stays until the operator closes it.
    mainWindow.restoreStandardMenuBar();
    mainWindow.show();
    mainWindow.installAppQuit();
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &mainWindow,
                     [&mainWindow](QSessionManager&) { mainWindow.AppQuit(); });
    const int rc = QApplication::exec();
    // Repeats the clean-up for an event loop that ended without AppQuit.
    deleteAppQuitFiles(work);
    return rc;
}

}  // namespace shell
