#include <QApplication>
#include <QDir>

#include "federation/rating_maintenance.h"
#include "platform/outcome.h"

// A maintenance program of its own for the rating table: run in the working folder given as the
// first argument, else in the current folder.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const store::WorkFolder work(args.size() > 1 ? args[1] : QDir::currentPath());
    return platform::show(federation::fehl_bezirke_nachtragen(work)) ? 0 : 1;
}
