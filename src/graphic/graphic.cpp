/*
 * Loads pictures from the compiled-in graphic resource and paints the filter lamp in code. Both
 * loaders get their path from resourcePath, which registers the resource first, so callers need no
 * set-up.
 */
#include "graphic/graphic.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

void initGraphics() {
    static const bool done = [] {
        // Q_INIT_RESOURCE doesn't work inside a namespace, so this function has to stay global.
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

QPixmap filterLampPicture() {
    QPixmap pm(22, 22);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(90, 150, 255));
    p.setPen(QColor(20, 60, 160));
    p.drawEllipse(QRectF(3, 1, 16, 15));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(7, 16, 8, 5));
    return pm;
}
