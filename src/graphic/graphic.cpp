#include "graphic/graphic.h"

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

void initGraphics() {
    static const bool done = [] {
        Q_INIT_RESOURCE(graphic);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

QString resourcePath(const char* file) {
    initGraphics();
    return QStringLiteral(":/graphic/") + QString::fromLatin1(file);
}

}  // namespace

QIcon graphicIcon(const char* file) {
    return QIcon(resourcePath(file));
}

QPixmap graphicPixmap(const char* file) {
    return QPixmap(resourcePath(file));
}
