#include "graphic/graphic.h"

#include <QIcon>
#include <QString>
#include <QtGlobal>

void initGraphics() {
    static const bool done = [] {
        Q_INIT_RESOURCE(graphic);
        return true;
    }();
    Q_UNUSED(done);
}

QIcon graphicIcon(const char* file) {
    initGraphics();
    return QIcon(QStringLiteral(":/graphic/") + QString::fromLatin1(file));
}
