/*
 * Fills in or filters by the district column of the rating table, using a club-to-district list
 * supplied by the operator. Both entry points, fehl_bezirke_nachtragen and ttr_nur_region5, get
 * table and list from maintenanceInput, which returns nothing and leaves a refusal in outcome when
 * either is unusable, so work on the rows starts after both inputs have passed. The first then
 * changes rows in place and saves the table, the second copies matching rows into another one.
 */
#include "federation/rating_maintenance.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "federation/download_import.h"
#include "federation/rating_list.h"
#include "platform/outcome.h"
#include "store/store_error.h"

namespace federation {

// All or nothing: the first faulty line discards the pairs read so far and sets problem. On return
// either pairs is filled and problem is empty, or the reverse, and clubDistricts relies on this.
ClubDistrictList readClubDistricts(const QByteArray& file) {
    const QString name = QLatin1String(kClubDistrictFile);
    ClubDistrictList list;
    // CR LF stands first in the pattern so that it counts as one line end. Otherwise the line
    // numbers in the error text would run ahead of those the operator sees in an editor.
    const QStringList lines =
        federationFileText(file).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i];
        if (line.trimmed().isEmpty()) continue;
        const QStringList parts = line.split(u';');
        const QString club = parts.value(0).trimmed();
        const QString district = parts.value(1).trimmed();
        // Exactly one semicolon is required, so "Verein;Bezirk;" splits into three parts and is
        // refused. The limits 30 and 15 are the widths ratingColumn gives the fields Verein and
        // Bezirk.
        if (parts.size() != 2 || club.isEmpty() || district.isEmpty() || club.size() > 30 ||
            district.size() > 15) {
            list.pairs.clear();
            // The number counts from 1 and includes skipped empty lines. Name and line are
            // inserted by a single arg call, so a "%1" inside the operator's line is not taken for
            // a placeholder.
            list.problem =
                QStringLiteral(
                    "Zeile %1 der Datei \"%2\" ist fehlerhaft:\n%3\n\n(Jede Zeile: Verein;Bezirk "
                    "- der Verein mit höchstens 30, der Bezirk mit höchstens 15 Zeichen.)\n\n"
                    "Es wurde nichts geändert.")
                    .arg(i + 1)
                    .arg(name, line);
            return list;
        }
        list.pairs.push_back({club, district});
    }
    // Reached with no pairs when the content is empty or consists of blank lines.
    if (list.pairs.empty()) {
        list.problem = QStringLiteral(
                           "Die Liste der Vereine mit ihren Bezirken ist leer: die Datei \"%1\" "
                           "im Turnierordner fehlt oder enthält keine Zeile.\n\n"
                           "Es wurde nichts geändert.")
                           .arg(name);
    }
    return list;
}

ClubDistrictList loadClubDistricts(const store::WorkFolder& work) {
    const QString path = work.find(QLatin1String(kClubDistrictFile));
    // An absent file is treated as empty content, so the operator gets the same message for both
    // cases.
    if (path.isEmpty()) return readClubDistricts({});
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return {{},
                QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.\n\n"
                               "Es wurde nichts geändert.")
                    .arg(QLatin1String(kClubDistrictFile))};
    }
    return readClubDistricts(f.readAll());
}

QStringList districtsOf(const std::vector<ClubDistrict>& pairs) {
    QStringList out;
    for (const ClubDistrict& p : pairs) {
        if (!out.contains(p.district)) out << p.district;
    }
    return out;
}

// Pairs are tried in list order and the first match wins. With "SV A" listed before "SV A II", a
// row of the club "SV A II" gets the district of "SV A", so the longer name has to come first in
// the file. An empty club name would match each row, which is why readClubDistricts refuses one.
int fillMissingDistricts(store::Table& ttr, const std::vector<ClubDistrict>& pairs) {
    int filled = 0;
    for (int r = 0; r < ttr.recordCount(); ++r) {
        // A district that is entirely blank does not begin with "-" and is left as it is.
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

// Rows whose district is still "-" are left out unless the list itself names "-" as a district, so
// missing districts should be filled before copying. Rows marked as deleted are not carried over.
store::Table copyDistricts(const store::Table& ttr, const QString& path,
                           const QStringList& districts) {
    const QSet<QString> wanted(districts.begin(), districts.end());
    return ttr.copyTo(path, [&wanted](const store::Table& t, int r) {
        return !t.isDeleted(r) && wanted.contains(t.trimmed(r, "Bezirk"));
    });
}

namespace {

using platform::Outcome;
using platform::refused;
using platform::toTell;

// The rating table; without one the refusal is put into outcome.
std::optional<store::Table> loadRatings(const store::WorkFolder& work, Outcome& outcome) {
    const QString name = QLatin1String(kTtrTabelle);
    const QString fehler = QStringLiteral("FEHLER:");
    // Checked before loading so that an absent table gets its own message instead of the text of a
    // StoreError.
    if (!work.tableExists(name)) {
        outcome = refused(toTell(QStringLiteral("Die Tabelle \"ttr_tabelle.dbf\" fehlt !"), fehler,
                                 platform::Icon::Stop));
        return std::nullopt;
    }
    try {
        store::Table t = store::Table::load(work.tablePath(name));
        // fillMissingDistricts and copyDistricts address these two fields by name, so a table
        // without them is turned away here.
        if (t.hasField("Bezirk") && t.hasField("Verein")) return t;
        outcome = refused(toTell(
            QStringLiteral("Der Tabelle \"ttr_tabelle.dbf\" fehlen die Felder Bezirk und Verein !"),
            fehler, platform::Icon::Stop));
    } catch (const store::StoreError& e) {
        outcome = refused(toTell(e.message(), fehler, platform::Icon::Stop));
    }
    return std::nullopt;
}

// The operator's list; without one its problem is put into outcome, and nothing is written.
std::optional<std::vector<ClubDistrict>> clubDistricts(const store::WorkFolder& work,
                                                       Outcome& outcome) {
    ClubDistrictList list = loadClubDistricts(work);
    // An empty problem is the sign of success; the pairs are then moved out of the local list.
    if (list.problem.isEmpty()) return std::move(list.pairs);
    outcome = refused(toTell(list.problem, QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    return std::nullopt;
}

// Both programs need the rating table and the operator's list; without either the refusal is
// put into outcome.
struct MaintenanceInput {
    store::Table ttr;
    std::vector<ClubDistrict> pairs;
};

// The table is checked first, so when both inputs are unusable the operator is told about the
// table and the list is not read.
std::optional<MaintenanceInput> maintenanceInput(const store::WorkFolder& work, Outcome& outcome) {
    std::optional<store::Table> ttr = loadRatings(work, outcome);
    if (!ttr) return std::nullopt;
    std::optional<std::vector<ClubDistrict>> pairs = clubDistricts(work, outcome);
    if (!pairs) return std::nullopt;
    return MaintenanceInput{std::move(*ttr), std::move(*pairs)};
}

}  // namespace

Outcome fehl_bezirke_nachtragen(const store::WorkFolder& work) {
    Outcome outcome;
    std::optional<MaintenanceInput> in = maintenanceInput(work, outcome);
    if (!in) return outcome;
    // The table is written back only if at least one row changed; the closing message appears in
    // either case.
    if (fillMissingDistricts(in->ttr, in->pairs) > 0) in->ttr.save();
    outcome.messages.push_back(toTell(QStringLiteral("Erledigt !")));
    return outcome;
}

Outcome ttr_nur_region5(const store::WorkFolder& work) {
    Outcome outcome;
    const std::optional<MaintenanceInput> in = maintenanceInput(work, outcome);
    if (!in) return outcome;
    // The list supplies just the district names here; its clubs play no part in choosing rows. No
    // message is added on success.
    copyDistricts(in->ttr, work.tablePath(QLatin1String(kTtr2Tabelle)), districtsOf(in->pairs));
    return outcome;
}

}  // namespace federation
