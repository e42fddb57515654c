/*
 * Turns a finished group into a list of qualified players, and words the German messages for
 * groups that deliver too few players or none. The places come from the order of the standings
 * rows; a single participant row can instead be taken directly as a first place. The message
 * functions trim the group code themselves, so callers may pass it with padding.
 */
#include "followup/top/standings_places.h"

#include "groupstage/standings_reader.h"

namespace followup {

std::optional<std::vector<StandingsPlace>> readPlaces(const store::WorkFolder& work,
                                                      const QString& code) {
    const auto standings = groupstage::readStandingsTable(work, code.trimmed());
    if (!standings) return std::nullopt;
    std::vector<StandingsPlace> places;
    // The place is counted from the list built so far, not read from the row: with two entries
    // already in it, the next player gets 2 + 1 = 3.
    for (const groupstage::PlacedPlayer& p : *standings) {
        places.push_back({static_cast<int>(places.size()) + 1, p.name, p.club, p.district,
                          p.internalNr, p.ageGroup});
    }
    return places;
}

StandingsPlace qualifierFromParticipant(const store::Table& ttAlle, int row) {
    return {1,
            ttAlle.text(row, "name"),
            ttAlle.text(row, "verein"),
            ttAlle.text(row, "bezirk"),
            ttAlle.text(row, "internalnr"),
            ttAlle.text(row, "age_group")};
}

QString shortageText(int rows, const QString& code) {
    const QString c = code.trimmed();
    if (rows <= 0) return QStringLiteral("Keine aktivierten Spieler in Gruppe: ") + c;
    if (rows == 1) return QStringLiteral("Nur  1 aktivierter Spieler in Gruppe: ") + c;
    return QStringLiteral("Nur  %1 aktivierte Spieler in Gruppe: ").arg(rows) + c;
}

QString noStandingsText(const QString& code) {
    return QStringLiteral("Gruppe: '%1'  ohne Auswertung !").arg(code.trimmed());
}

QString noStandingsPlayersKeptText(const QString& code) {
    return QStringLiteral("Gruppe: '%1'  ohne Auswertung - Spieler nicht übernommen !")
        .arg(code.trimmed());
}

}  // namespace followup
