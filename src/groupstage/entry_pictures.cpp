/*
 * Chooses and draws the small state pictures of the entry grid. exactPicture maps a result and the
 * called flag to a kind, and that kind selects both the icon and the tip.
 */
#include "groupstage/entry_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <array>

namespace groupstage {

namespace {

constexpr int kSize = 14;

QIcon draw(ExactPicture kind) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QRect square(1, 1, kSize - 2, kSize - 2);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    switch (kind) {
        case ExactPicture::Open:
            p.fillRect(square, red);
            break;
        case ExactPicture::Called:
            // Still red, but hollowed out with a yellow core: the game is being played.
            p.fillRect(square, red);
            // Insets the 12 by 12 square by 3 pixels on each side, which leaves a 6 by 6 core.
            p.fillRect(square.adjusted(3, 3, -3, -3), QColor(255, 255, 0));
            break;
        case ExactPicture::Done:
            p.fillRect(square, blue);
            break;
    }
    p.setPen(QColor(64, 64, 64));
    // A one-pixel pen draws one pixel past the given width and height, so the rectangle is shrunk
    // to keep the frame on the square's edge.
    p.drawRect(square.adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

}  // namespace

ExactPicture exactPicture(int saetze, bool called) {
    // A result wins over a call that is still set.
    if (saetze != 0) return ExactPicture::Done;
    return called ? ExactPicture::Called : ExactPicture::Open;
}

const QIcon& exactPictureIcon(ExactPicture kind) {
    // The order must follow the enum values, which serve as the index.
    static const std::array<QIcon, 3> icons = {draw(ExactPicture::Open), draw(ExactPicture::Called),
                                               draw(ExactPicture::Done)};
    return icons[static_cast<std::size_t>(kind)];
}

QString exactPictureTip(ExactPicture kind) {
    switch (kind) {
        case ExactPicture::Open:
            return QStringLiteral("Sätze eingeben.");
        case ExactPicture::Done:
            return QStringLiteral("Sätze ändern.");
        case ExactPicture::Called:
            break;
    }
    return QString();
}

}  // namespace groupstage
