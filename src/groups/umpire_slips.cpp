/*
 * Picks the games that get an umpire slip, works out the sheets they fill and draws the barcode
 * for one slip. The row filter in slipRows also answers hasPlayedGames, so both agree on locked
 * and deleted games.
 */
#include "groups/umpire_slips.h"

#include <QPainter>

#include "platform/barcode_image.h"
#include "store/dbf_table.h"

namespace groups {

int slipsPerSheet(int winningGames) {
    if (winningGames == 3) return 8;
    if (winningGames == 4 || winningGames == 5) return 6;
    return 10;
}

int sheetsFor(int games, int winningGames) {
    const int per = slipsPerSheet(winningGames);
    // 17 slips at 8 per sheet give (17 + 7) / 8 = 3 sheets; no slips give 0.
    return (games + per - 1) / per;
}

std::vector<int> slipRows(const store::Table& games, bool skipPlayed) {
    std::vector<int> rows;
    for (int r = 0; r < games.recordCount(); ++r) {
        if (games.isDeleted(r) || games.isTrue(r, "sperr")) continue;
        if (skipPlayed && games.intOr0(r, u"SÄTZE") != 0) continue;
        rows.push_back(r);
    }
    return rows;
}

bool hasPlayedGames(const store::Table& games) {
    // skipPlayed can only drop rows, so differing sizes mean that an unlocked game has a result.
    return slipRows(games, false).size() != slipRows(games, true).size();
}

QImage slipBarcodeImage(const QString& code, const BarcodeSettings& settings,
                        const QSizeF& areaMm) {
    const QImage bars = platform::code39ExtendedImage(
        code, {.moduleFactor = settings.factor, .height = 60, .dpi = settings.dpi});
    if (bars.isNull()) return {};
    const double pxPerMm = settings.dpi / 25.4;
    // At 600 dpi a width of 50 mm becomes 1181 pixels; the lower limit of 1 keeps a tiny area from
    // giving a null image.
    QImage area(qMax(1, qRound(areaMm.width() * pxPerMm)),
                qMax(1, qRound(areaMm.height() * pxPerMm)), QImage::Format_RGB32);
    area.fill(Qt::white);
    const int width = qMin(bars.width(), area.width());
    QPainter p(&area);
    p.drawImage(QRect(0, 0, width, area.height()), bars);
    return area;
}

}  // namespace groups
