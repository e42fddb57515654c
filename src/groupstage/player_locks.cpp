/*
 * Reduces a group's game table to one row per player and carries edits of those rows back into the
 * games. A lock is not stored with the player: playersOf infers it from the sperr marks of his
 * games, and writePlayerLocks sets those marks from the rows again. The writers change the table
 * they are given and leave saving to the caller.
 */
#include "groupstage/player_locks.h"

#include <map>

namespace groupstage {

std::vector<PlayerRow> playersOf(const store::Table& games) {
    std::map<int, PlayerRow> byNr;
    std::map<int, bool> anyFree;
    for (const char side : {'a', 'b'}) {
        const QString s = QString(QLatin1Char(side));
        for (int row = 0; row < games.recordCount(); ++row) {
            if (games.isDeleted(row)) continue;
            const int nr = static_cast<int>(games.intOr0(row, QStringLiteral("nr_") + s));
            if (!byNr.count(nr)) {
                byNr[nr] = {nr, games.text(row, QStringLiteral("name_") + s),
                            games.text(row, QStringLiteral("verein_") + s),
                            games.text(row, QStringLiteral("bezirk_") + s)};
            }
            // One open game on either side frees a player. With 1-2 locked and 1-3 open, players 1
            // and 3 are free and 2 is locked.
            if (!games.isTrue(row, "sperr")) anyFree[nr] = true;
        }
    }
    std::vector<PlayerRow> out;
    for (auto& [nr, p] : byNr) {
        // A number that never got an entry reads as false here and so counts as locked.
        p.locked = !anyFree[nr];
        out.push_back(p);
    }
    return out;
}

void writePlayerLocks(store::Table& games, const std::vector<PlayerRow>& players) {
    for (int row = 0; row < games.recordCount(); ++row) {
        bool locked = false;
        for (const PlayerRow& p : players) {
            if (p.locked &&
                (games.intOr0(row, "nr_a") == p.nr || games.intOr0(row, "nr_b") == p.nr)) {
                locked = true;
            }
        }
        // Written for every record, so a game with no locked player loses an earlier mark.
        games.setLogical(row, "sperr", locked);
    }
}

void writePlayerNames(store::Table& games, const std::vector<PlayerRow>& players) {
    for (const PlayerRow& p : players) {
        if (!p.changed) continue;
        for (int row = 0; row < games.recordCount(); ++row) {
            for (const char side : {'a', 'b'}) {
                const QString s = QString(QLatin1Char(side));
                if (games.intOr0(row, QStringLiteral("nr_") + s) != p.nr) continue;
                games.setText(row, QStringLiteral("name_") + s, p.name);
                games.setText(row, QStringLiteral("verein_") + s, p.club);
                games.setText(row, QStringLiteral("bezirk_") + s, p.district);
            }
        }
    }
}

QString storedName(const QString& typed) {
    QString name = typed.trimmed();
    int digits = 0;
    while (digits < name.size() && name.at(digits).isDigit()) ++digits;
    // No leading digits give 0 and leave the name alone; "7 Meier" becomes "  7 Meier".
    const int number = name.left(digits).toInt();
    if (number > 0) {
        if (number < 10) {
            name.prepend(QStringLiteral("  "));
        } else if (number < 100) {
            name.prepend(u' ');
        }
    }
    return name.leftJustified(20, u' ', true);
}

}  // namespace groupstage
