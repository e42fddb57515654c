/*
 * Checks the name of a follow-up group and stores its nominees in the participant table. checkSave
 * only reads and hands back a refusal, a question or neither; acting on it is the caller's part.
 * saveNominees repeats none of these checks, so checkSave has to come first. It releases the
 * group's old members, looks up each nominee's row with nomineeRow and changes the table in memory
 * before one save at the end.
 */
#include "followup/nominee_save.h"

#include "followup/follow_up_name.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/store_error.h"

namespace followup {

namespace {

const QString kAchtung = QStringLiteral("ACHTUNG:");

// Only the table's side is trimmed here, so the name has to come in trimmed, as both callers do.
bool inGroup(const store::Table& t, int r, const QString& name) {
    return !t.isDeleted(r) && t.trimmed(r, "gruppe").trimmed() == name;
}

// Duplicates a row for a second group while the original keeps its own. The group and start number
// are set after the raw copy, which would otherwise overwrite them with the old values.
void copyRow(store::Table& t, int from, const QString& group, const QString& lfdnr) {
    const int to = t.appendBlank();
    for (int f = 0; f < t.fieldCount(); ++f) t.setRaw(to, f, t.raw(from, f));
    t.setText(to, "gruppe", group);
    t.setText(to, "lfdnr", lfdnr);
}

}  // namespace

// The first refusal ends the checks, and the table is loaded only when the name passed them all
// and is not one of the window's own.
SaveCheck checkSave(const store::WorkFolder& work, const QString& name,
                    const std::vector<Nominee>& nominees, const QStringList& ownNames) {
    SaveCheck check;
    if (nominees.empty()) {
        check.refusal =
            platform::toTell(QStringLiteral("Noch keine Endrunden-Teilnehmer nominiert !"));
        return check;
    }
    const QString code = name.trimmed();
    if (code.isEmpty()) {
        check.refusal =
            platform::toTell(QStringLiteral("Neuer Gruppenname für die Endrunde fehlt noch !,"));
        check.focusName = true;
        return check;
    }
    if (const FollowUpName checked = checkFollowUpName(code); !checked.accepted()) {
        check.refusal = platform::toTell(checked.refusal);
        check.focusName = true;
        return check;
    }
    // This stands before the ownNames shortcut, so even a name stored earlier in this opening is
    // refused once a nominee comes from that group.
    for (const Nominee& n : nominees) {
        if (n.group() == code) {
            check.refusal = platform::toTell(
                QStringLiteral("Gruppe: '%1'  ist die Vorrunden-Gruppe nominierter Spieler !!\n\n"
                               "Beim Speichern verlören ihre Teilnehmer die Gruppe.\n"
                               "(Einen anderen Namen für die Endrunde eingeben.)")
                    .arg(code),
                kAchtung, platform::Icon::Stop);
            check.focusName = true;
            return check;
        }
    }
    if (ownNames.contains(code)) return check;
    // Without a participant file nobody can lose a group, so there is nothing to ask.
    const QString path = work.find(QLatin1String(tables::kTtAlle));
    if (path.isEmpty()) return check;
    const store::Table t = store::Table::load(path);
    int members = 0;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (inGroup(t, r, code)) ++members;
    }
    if (members > 0) {
        check.question = platform::Message{
            platform::Message::Kind::Box,
            QStringLiteral("ACHTUNG:\n\nGruppe: '%1'  gibt es schon  (%2 Teilnehmer).\n"
                           "Beim Speichern verlieren diese Teilnehmer ihre Gruppe.\n\n"
                           "Trotzdem unter diesem Namen speichern ?")
                .arg(code)
                .arg(members),
            QStringLiteral("ACHTUNG"),
            platform::Icon::Question,
            platform::Buttons::YesNo,
            platform::Answer::No,
            0};
    }
    return check;
}

// One pass remembers the first row of each rank, and the choice falls after the loop because a
// better row may come later: with the preliminary row at 3 and a row without a group at 7, the
// result is 7. Club and district must match too, which keeps namesakes apart.
std::optional<int> nomineeRow(const store::Table& t, const Nominee& n) {
    const QString upper = n.name.toUpper();
    std::optional<int> free, fromPrelim, other;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (t.isDeleted(r)) continue;
        if (!store::exactEquals(t.text(r, "name").toUpper(), upper)) continue;
        if (!store::exactEquals(t.text(r, "verein"), n.club) ||
            !store::exactEquals(t.text(r, "bezirk"), n.district))
            continue;
        const QString group = t.trimmed(r, "gruppe").trimmed();
        if (group.isEmpty()) {
            if (!free) free = r;
        } else if (group == n.group()) {
            if (!fromPrelim) fromPrelim = r;
        } else if (!other) {
            other = r;
        }
    }
    if (free) return free;
    if (fromPrelim) return fromPrelim;
    return other;
}

platform::Outcome saveNominees(const store::WorkFolder& work, const QString& name,
                               const std::vector<Nominee>& nominees) {
    const QString code = name.trimmed();
    const QString group = code.leftJustified(4, u' ');
    platform::Outcome done;
    try {
        store::Table t = store::Table::load(work.tablePath(QLatin1String(tables::kTtAlle)));
        // Releasing comes before placing, so that on a repeated save the rows of the earlier one
        // count as free and are used again; otherwise each nominee would be copied once more.
        for (int r = 0; r < t.recordCount(); ++r) {
            if (inGroup(t, r, code)) t.setText(r, "gruppe", QString());
        }
        for (std::size_t i = 0; i < nominees.size(); ++i) {
            const Nominee& n = nominees[i];
            // The start number is the position in the list from 1, with two digits: index 0 gives
            // "01", index 11 gives "12".
            const QString lfdnr = QString::number(i + 1).rightJustified(2, u'0');
            if (const std::optional<int> r = nomineeRow(t, n)) {
                // Only a row without a group is changed in place. Rewriting one that has a group
                // would take the player out of his preliminary group, so that row is copied
                // instead.
                if (t.trimmed(*r, "gruppe").trimmed().isEmpty()) {
                    t.setText(*r, "gruppe", group);
                    t.setText(*r, "lfdnr", lfdnr);
                } else {
                    copyRow(t, *r, group, lfdnr);
                }
                continue;
            }
            const int r = t.appendBlank();
            t.setText(r, "gruppe", group);
            t.setText(r, "lfdnr", lfdnr);
            t.setText(r, "name", n.name);
            t.setText(r, "verein", n.club);
            t.setText(r, "bezirk", n.district);
            done.messages.push_back(
                platform::toTell(QStringLiteral("'%1, %2' in allg. Teilnehmer-Datei\n"
                                                "nicht gefunden. Deshalb Datensatz neu angelegt !")
                                     .arg(n.name.trimmed(), n.club.trimmed())));
        }
        t.save();
    } catch (const store::StoreError& e) {
        // The refusal takes the place of the outcome collected so far, so no message reports a new
        // row that was never written.
        return platform::refused(platform::toTell(e.message(), kAchtung, platform::Icon::Stop));
    }
    done.messages.push_back(platform::toTell(
        QStringLiteral("E R L E D I G T    Spieler wurden der Gruppe: '%1  zugeordnet !\n\n"
                       "Es kann jetzt der Spielfolge-Ablauf erstellt werden !")
            .arg(code)));
    return done;
}

}  // namespace followup
