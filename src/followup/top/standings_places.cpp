#include "followup/top/standings_places.h"

#include <algorithm>

#include "groupstage/standings.h"

namespace followup {

std::optional<std::vector<Qualifier>> readPlaces(const store::WorkFolder& work,
                                                 const QString& code) {
    const QString path =
        work.find(store::WorkFolder::tableFileName(groupstage::standingsTableName(code.trimmed())));
    if (path.isEmpty()) return std::nullopt;
    const store::Table ende = store::Table::load(path);
    std::vector<int> rows;
    for (int r = 0; r < ende.recordCount(); ++r) {
        if (!ende.isDeleted(r)) rows.push_back(r);
    }
    // " 1" .. "20": the right-aligned text orders as the places do.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return ende.text(a, "platz") < ende.text(b, "platz"); });
    std::vector<Qualifier> places;
    for (int r : rows) {
        places.push_back({static_cast<int>(places.size()) + 1, ende.text(r, "name_a"),
                          ende.text(r, "verein_a"), ende.text(r, "bezirk_a"),
                          ende.text(r, "internr_a"), ende.text(r, "ak_group_a")});
    }
    return places;
}

Qualifier qualifierFromParticipant(const store::Table& ttAlle, int row) {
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
