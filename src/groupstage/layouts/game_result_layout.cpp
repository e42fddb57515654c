/*
 * Builds the two game lists of a group from one function, since they share the page heading, the
 * grouping by round and the player columns. gameResultLayout branches on singleGames: one list
 * spends the width on the single game scores, the other on the clubs and adds the standings below
 * the games. The formulas take their values from the Context they are called with, so the layout
 * itself holds no game data.
 */
#include <QFont>

#include "groupstage/layouts/report_layouts.h"
#include "platform/report_headings.h"

namespace groupstage::layouts {

using platform::report::Context;
using platform::report::Group;

namespace {

// The number carries both counts, so 31 gives "3:1". Zero, which is also what empty or non-numeric
// text turns into, leaves the score blank, so a game without a result does not show 0:0.
QString scoreText(const Context& c) {
    const int s = c.text(QStringLiteral("SÄTZE")).trimmed().toInt();
    if (s == 0) return {};
    return QString::number(s / 10) + u':' + QString::number(s % 10);
}

// The game scores that were entered, "11:05  9:11 ...".
QString gamesText(const Context& c) {
    QStringList games;
    for (int k = 1; k <= 9; ++k) {
        // Each field holds two characters per side: "1105" gives "11:5" and " 911" gives "9:11",
        // as toInt() drops the padding and the leading zero. Blank fields are skipped, so no gap
        // is left for them.
        const QString satz = c.text(QStringLiteral("satz_%1").arg(k));
        if (satz.trimmed().isEmpty()) continue;
        games << QString::number(satz.left(2).trimmed().toInt()) + u':' +
                     QString::number(satz.mid(2, 2).trimmed().toInt());
    }
    return games.join(QStringLiteral("  "));
}

}  // namespace

Layout gameResultLayout(bool singleGames) {
    Layout l;
    l.name = singleGames ? QStringLiteral("spiel_u_saetze") : QStringLiteral("spiel_m_erg");
    l.font = QFont(QStringLiteral("Arial"), 10);
    const qreal w = l.contentWidth();
    const QFont heading(QStringLiteral("Arial"), 14, QFont::Bold);
    const QFont small(QStringLiteral("Arial"), 8);

    l.pageHeader.height = 14;
    const QString label = singleGames ? QStringLiteral("Spieleliste mit Einzelsätzen  Gruppe: ")
                                      : QStringLiteral("Spieleliste mit Ergebnis  Gruppe: ");
    platform::report::addPageHeading(
        l.pageHeader, w,
        {platform::report::labelledValue(label, QStringLiteral("xxGruppe")), heading, small, 11});

    Group round;
    // The key is the raw text of runde, while the header prints it trimmed.
    round.key = [](const Context& c) { return c.text(QStringLiteral("runde")); };
    round.header.height = 7;
    round.header
        .formula(
            {0, 1, 60, 5},
            [](const Context& c) {
                return QStringLiteral("Runde %1").arg(c.text(QStringLiteral("runde")).trimmed());
            })
        .named(QStringLiteral("round"))
        .withFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    round.repeatHeader = true;
    // push_back copies the group, so a setting made on round after this line would not reach the
    // layout.
    l.groups.push_back(round);

    // The single games take the room of the clubs.
    const qreal club = singleGames ? 0 : 26;
    l.detail.height = 6;
    l.detail.field({0, 0, 9, 6}, QStringLiteral("spiel"))
        .named(QStringLiteral("spiel"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({11, 0, 6, 6}, QStringLiteral("nr_a"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({19, 0, 40, 6}, QStringLiteral("name_a")).named(QStringLiteral("name_a"));
    if (!singleGames) l.detail.field({59, 0, club, 6}, QStringLiteral("verein_a")).withFont(small);
    // The right half is placed relative to b: with clubs it starts at 59 + 26 = 85, without them
    // at 59.
    const qreal b = 59 + club;
    l.detail.text({b, 0, 5, 6}, QStringLiteral(">")).aligned(Qt::AlignCenter);
    l.detail.field({b + 5, 0, 6, 6}, QStringLiteral("nr_b"))
        .aligned(Qt::AlignRight | Qt::AlignVCenter);
    l.detail.field({b + 13, 0, 40, 6}, QStringLiteral("name_b")).named(QStringLiteral("name_b"));
    if (!singleGames) {
        l.detail.field({b + 53, 0, club, 6}, QStringLiteral("verein_b")).withFont(small);
    }
    // Score column: 85 + 53 + 26 = 164 with clubs, 59 + 53 + 0 = 112 without. The single games
    // then start at 126 and take the rest of the width.
    const qreal r = b + 53 + club;
    l.detail.formula({r, 0, 12, 6}, scoreText)
        .named(QStringLiteral("ergebnis"))
        .aligned(Qt::AlignCenter)
        .withFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    if (singleGames) {
        l.detail.formula({r + 14, 0, w - r - 14, 6}, gamesText)
            .named(QStringLiteral("saetze"))
            .withFont(small);
        return l;
    }

    // The standings below the games, one memo line per place in a fixed-pitch font so that
    // the columns of the memo line up.
    constexpr int kPlaces = 20;
    constexpr qreal kLine = 4.5;
    // The lines start at 11, so the twentieth begins at 11 + 19 * 4.5 = 96.5 and ends at 101,
    // within the height of 102. Raising kPlaces raises the height with it.
    l.summary.height = 12 + kPlaces * kLine;
    l.summary.text({0, 4, w, 6}, QStringLiteral("Platzierung"))
        .named(QStringLiteral("platzierung"))
        .withFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    for (int k = 0; k < kPlaces; ++k) {
        // Takes line k of the memo, split at carriage returns. value(k) gives an empty string past
        // the last line, so a short memo needs no check here, and printWhen below leaves those
        // lines out.
        const auto line = [k](const Context& c) {
            return c.value(QStringLiteral("cPlatz")).toString().split(u'\r').value(k);
        };
        l.summary.formula({0, 11 + k * kLine, w, kLine}, line)
            .named(QStringLiteral("platz_%1").arg(k + 1))
            .withFont(QFont(QStringLiteral("Courier New"), 8))
            .printWhen([line](const Context& c) { return !line(c).isEmpty(); });
    }
    return l;
}

Layout spiel_m_erg() {
    return gameResultLayout(false);
}
Layout spiel_u_saetze() {
    return gameResultLayout(true);
}

}  // namespace groupstage::layouts
