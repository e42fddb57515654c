#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include "shell/startup_tables.h"
#include "shell/structure_check.h"
#include "store/store_error.h"
#include "store/work_folder.h"

// The working folder is the folder given as the first argument, else the current folder.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString dir = args.size() > 1 ? args[1] : QDir::currentPath();
    QDir().mkpath(dir);
    const store::WorkFolder folder(dir);
    try {
        shell::createStartTables(folder);
        shell::structurPruef(folder, QStringLiteral("START"));
    } catch (const store::StoreError& e) {
        QTextStream(stderr) << e.message() << Qt::endl;
        return 1;
    }
    return 0;
}
