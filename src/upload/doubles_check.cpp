/*
 * Builds a check table of the drawn doubles pairs, one row per pair, flagged unless both partners
 * lead to the same player entry. It reads the participant and discipline copies from the working
 * folder, so they must have been made earlier in the run. Draws supply the pairs, participants
 * turn numbers into internal numbers, and the person table supplies the identities.
 */
#include "upload/doubles_check.h"

#include <QHash>

#include "store/layout_text.h"
#include "upload/ko_fields.h"
#include "upload/ko_program_collector.h"

namespace upload {

namespace {

const store::Layout& doppFehlerLayout() {
    // Parsed once and reused. The columns ending in 1 and 2 are addressed below by appending the
    // partner's digit, so their names must stay parallel.
    static const store::Layout l = store::parseLayout(QStringLiteral(
        "Type0 C 8\nAge_Group C 20\n_Name1 C 20\nVerein1 C 20\nGeb_Jahr1 C 4\nPlayer1 C 10\n"
        "_Name2 C 20\nVerein2 C 20\nGeb_Jahr2 C 4\nPlayer2 C 10\nFehler L\n"));
    return l;
}

}  // namespace

void writeDoublesCheck(const store::WorkFolder& work, const QString& zeitPath,
                       const store::Table& persons) {
    const store::Table teiln = store::Table::load(work.tablePath(kKoTeilnCopy));
    const store::Table disz = store::Table::load(work.tablePath(kKoDiszCopy));
    const store::Table zeit = ko_fields::draws(zeitPath);
    QHash<int, int> participant;  // number -> row, the first counts
    for (int r = 0; r < teiln.recordCount(); ++r) {
        const int nr = ko_fields::number(teiln, r, QStringLiteral("Lfd_nr"));
        if (!teiln.isDeleted(r) && !participant.contains(nr)) participant.insert(nr, r);
    }
    store::Table out(work.tablePath(kDoppFehler), doppFehlerLayout());
    for (int d = 0; d < disz.recordCount(); ++d) {
        const QString code = ko_fields::text(disz, d, QStringLiteral("Disz"));
        // An unlocked discipline is one chosen for this run, since the copy locks the others.
        if (disz.isDeleted(d) || ko_fields::isTrue(disz, d, QStringLiteral("Sperre")) ||
            !code.startsWith(u"D_"))
            continue;
        // This text is written to the row and also serves as the prefix a person's type0 must
        // have.
        const QString type = ko_fields::isTrue(disz, d, QStringLiteral("Diff"))
                                 ? QStringLiteral("Doppel")
                                 : QStringLiteral("Mixed");
        const QString ageGroup = ko_fields::text(disz, d, QStringLiteral("Age_Group"));
        for (int z = 0; z < zeit.recordCount(); ++z) {
            if (zeit.isDeleted(z) || ko_fields::text(zeit, z, QStringLiteral("Disz")) != code)
                continue;
            // Only the first number is required. A pair whose P_Nr matches no participant still
            // gets a row, with the second partner's columns blank and the error flag set.
            if (ko_fields::number(zeit, z, QStringLiteral("Lfd_Nr")) <= 0) continue;
            const int row = out.appendBlank();
            out.setText(row, "Type0", type);
            out.setText(row, "Age_Group", ageGroup);
            QString players[2];
            const int numbers[2] = {ko_fields::number(zeit, z, QStringLiteral("Lfd_Nr")),
                                    ko_fields::number(zeit, z, QStringLiteral("P_Nr"))};
            for (int k = 0; k < 2; ++k) {
                const auto it = participant.constFind(numbers[k]);
                if (it == participant.constEnd()) continue;
                const int p = *it;
                const QString n = QString::number(k + 1);
                const QString internal = ko_fields::text(teiln, p, QStringLiteral("InternalNr"));
                // The first live match ends the search. An internal number alone is not enough:
                // age group and type must fit too, so an entry for another discipline is not
                // taken. An empty number skips the search, as it would otherwise match persons
                // without one.
                int person = -1;
                for (int s = 0; s < persons.recordCount() && person < 0 && !internal.isEmpty();
                     ++s) {
                    if (!persons.isDeleted(s) && persons.trimmed(s, "internalnr") == internal &&
                        persons.trimmed(s, "age_group") == ageGroup &&
                        persons.trimmed(s, "type0").startsWith(type, Qt::CaseInsensitive))
                        person = s;
                }
                if (person >= 0) {
                    out.setText(row, QStringLiteral("_Name") + n, persons.trimmed(person, "name"));
                    out.setText(row, QStringLiteral("Verein") + n,
                                persons.trimmed(person, "verein"));
                    out.setText(row, QStringLiteral("Geb_Jahr") + n,
                                persons.trimmed(person, "geb_jahr"));
                    players[k] = persons.trimmed(person, "player");
                    out.setText(row, QStringLiteral("Player") + n, players[k]);
                } else {
                    // Without a person entry the participant's own data fills the row. Player
                    // stays blank, which sets the error flag below.
                    out.setText(row, QStringLiteral("_Name") + n,
                                ko_fields::text(teiln, p, QStringLiteral("Name")) + u' ' +
                                    ko_fields::text(teiln, p, QStringLiteral("Vorname")));
                    out.setText(row, QStringLiteral("Verein") + n,
                                ko_fields::text(teiln, p, QStringLiteral("Verein")));
                    out.setText(row, QStringLiteral("Geb_Jahr") + n,
                                ko_fields::text(teiln, p, QStringLiteral("geb_Jahr")));
                }
            }
            // Partners are expected to share one player value: "P7" and "P7" pass, "P7" and "P8"
            // are flagged. The tests for empty are needed because two blanks would compare equal.
            out.setLogical(
                row, "Fehler",
                players[0].isEmpty() || players[1].isEmpty() || players[0] != players[1]);
        }
    }
    out.save();
}

}  // namespace upload
