#include "federation/rating_maintenance.h"

#include <QSet>

#include "federation/download_import.h"
#include "platform/messages.h"
#include "store/store_error.h"

namespace federation {

const std::vector<ClubDistrict>& regionClubDistricts() {
    // The federation's club-to-district data is supplied with the federation's release; until
    // then the list is empty and the program fills nothing.
    static const std::vector<ClubDistrict> pairs;
    return pairs;
}

const QStringList& regionDistricts() {
    static const QStringList districts;
    return districts;
}

int fillMissingDistricts(store::Table& ttr, const std::vector<ClubDistrict>& pairs) {
    int filled = 0;
    for (int r = 0; r < ttr.recordCount(); ++r) {
        if (ttr.isDeleted(r) || !ttr.trimmed(r, "Bezirk").startsWith(u'-')) continue;
        const QString club = ttr.trimmed(r, "Verein");
        for (const ClubDistrict& p : pairs) {
            if (club.startsWith(p.club)) {
                ttr.setText(r, "Bezirk", p.district);
                ++filled;
                break;
            }
        }
    }
    return filled;
}

store::Table copyDistricts(const store::Table& ttr, const QString& path,
                           const QStringList& districts) {
    const QSet<QString> wanted(districts.begin(), districts.end());
    return ttr.copyTo(path, [&wanted](const store::Table& t, int r) {
        return !t.isDeleted(r) && wanted.contains(t.trimmed(r, "Bezirk"));
    });
}

namespace {

std::optional<store::Table> loadRatings(const store::WorkFolder& work) {
    const QString name = QLatin1String(kTtrTabelle);
    if (!work.tableExists(name)) {
        platform::messages().tell(QStringLiteral("Die Tabelle \"ttr_tabelle.dbf\" fehlt !"),
                                  QStringLiteral("FEHLER:"), platform::Icon::Stop);
        return std::nullopt;
    }
    try {
        store::Table t = store::Table::load(work.tablePath(name));
        if (t.hasField("Bezirk") && t.hasField("Verein")) return t;
        platform::messages().tell(
            QStringLiteral("Der Tabelle \"ttr_tabelle.dbf\" fehlen die Felder Bezirk und Verein !"),
            QStringLiteral("FEHLER:"), platform::Icon::Stop);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
    }
    return std::nullopt;
}

}  // namespace

bool fehl_bezirke_nachtragen(const store::WorkFolder& work) {
    std::optional<store::Table> ttr = loadRatings(work);
    if (!ttr) return false;
    if (fillMissingDistricts(*ttr, regionClubDistricts()) > 0) ttr->save();
    platform::messages().tell(QStringLiteral("Erledigt !"));
    return true;
}

bool ttr_nur_region5(const store::WorkFolder& work) {
    std::optional<store::Table> ttr = loadRatings(work);
    if (!ttr) return false;
    copyDistricts(*ttr, work.tablePath(QLatin1String(kTtr2Tabelle)), regionDistricts());
    return true;
}

}  // namespace federation
