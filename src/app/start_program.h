#pragma once

#include <QMainWindow>
#include <QString>

#include "store/work_folder.h"

namespace shell {

// The program's main window: empty, hidden while the main menu is open, shown when the menu
// has closed. Closing it (or the operating system asking the program to end) runs AppQuit.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(const store::WorkFolder& work);
    void restoreStandardMenuBar();
    // Installed once the main menu has closed; until then closing does not end the program.
    void installAppQuit() { appQuitInstalled_ = true; }
    bool appQuitInstalled() const { return appQuitInstalled_; }
    void AppQuit();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    store::WorkFolder work_;
    bool appQuitInstalled_ = false;
    bool quitting_ = false;
};

struct StartEnvironment {
    QString workDir;
    QString displayDir;     // empty: the mapped "C:\EXTERNE_v_ERGEBNISANZEIGE"
    QString programFolder;  // empty: the folder of the running program, with a separator
};

// Start-up up to the main menu: flags, German locale, templates and settings tables, the
// structure check and the refresh of the display folder. When a table of the backup set does
// not load, stops before the structure check and returns the store's reasons (empty: the start
// is complete). Throws store::StoreError when another table cannot be read or written.
QString startUp(const StartEnvironment& env);

// The whole program: start-up, the modal main menu, then the event loop until the main window
// closes. Returns the exit code.
int gr_start(const StartEnvironment& env);

// The folder of the running program with its trailing separator, in the platform's notation.
QString programFolder();

}  // namespace shell
