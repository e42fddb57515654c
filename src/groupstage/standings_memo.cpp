/*
 * Turns standings rows into fixed-width text and stores it as one memo. dru_init_platz takes the
 * text from standingsMemoText, encodes it as cp1252 and puts it into the single record of a table
 * it has just recreated. Lines come out in record order, so the standings passed in must already
 * lie in place order.
 */
#include "groupstage/standings_memo.h"

#include "store/cp1252.h"
#include "store/layout_text.h"

namespace groupstage {

QString standingsMemoText(const store::Table& s) {
    QString text;
    for (int row = 0; row < s.recordCount(); ++row) {
        if (s.isDeleted(row)) continue;
        const QString zp = s.text(row, "zp").trimmed();
        // Without a zp value a single blank stands here; otherwise zp "1" and zpb "0" give "1:0".
        const QString headToHead =
            zp.isEmpty() ? QStringLiteral(" ") : zp + u':' + s.text(row, "zpb").trimmed();
        // Name and club are padded and also cut to their width, so long ones cannot shift the
        // columns; numbers are padded but never cut.
        text += s.text(row, "platz").rightJustified(2, u' ') + QStringLiteral(". ") +
                s.text(row, "name_a").leftJustified(20, u' ', true) + QStringLiteral("  ") +
                s.text(row, "verein_a").leftJustified(14, u' ', true) + QStringLiteral("      ") +
                QString::number(s.intOr0(row, "punkt_a")).rightJustified(2, u' ') + u':' +
                QString::number(s.intOr0(row, "punkt_b")) + QStringLiteral("   ") +
                QString::number(s.intOr0(row, "satz_a")).rightJustified(3, u' ') + u':' +
                QString::number(s.intOr0(row, "satz_b")) + QStringLiteral("  ") +
                QString::number(s.intOr0(row, "satz_diff")).rightJustified(4, u' ') +
                QStringLiteral("   ") +
                QString::number(s.intOr0(row, "ball_diff")).rightJustified(5, u' ') +
                QStringLiteral("     ") + headToHead + QStringLiteral("  ") +
                s.text(row, "zsd").leftJustified(3, u' ', true) + QStringLiteral("  ") +
                s.text(row, "balldiff").leftJustified(4, u' ', true) + u'\r';
    }
    return text;
}

store::Table dru_init_platz(const store::WorkFolder& work, const store::Table& standings) {
    // The old table goes first, so the record appended below is the only one.
    work.removeTable(QString::fromLatin1(kStandingsMemo));
    store::Table memo = store::Table::create(work.tablePath(QString::fromLatin1(kStandingsMemo)),
                                             store::parseLayout(QStringLiteral("cPlatz M 4")));
    const int row = memo.appendBlank();
    memo.setBlob(row, "cPlatz", store::cp1252::encode(standingsMemoText(standings)));
    memo.save();
    return memo;
}

}  // namespace groupstage
