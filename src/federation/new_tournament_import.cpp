/*
 * Turns a finished participant download into the starting list of a new tournament. It reads the
 * tournament's name, refills tt_alle from the singles entries of spieler_ttr and words the closing
 * message from the count of players without rating that the refill returns.
 */
#include "federation/new_tournament_import.h"

#include "federation/download_import.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"

namespace federation {

QString downloadTournamentName(const store::WorkFolder& work) {
    const QString name = QString::fromLatin1(tables::kTournament);
    // A missing table and a table without rows both give an empty name.
    if (!work.tableExists(name)) return {};
    const store::Table t = store::Table::load(work.tablePath(name));
    return t.recordCount() > 0 ? t.trimmed(0, "turn_name").trimmed() : QString();
}

int takeSinglesIntoParticipants(const store::WorkFolder& work) {
    const QString alleName = QString::fromLatin1(tables::kTtAlle);
    store::Table alle = work.tableExists(alleName)
                            ? store::Table::load(work.tablePath(alleName))
                            : store::Table(work.tablePath(alleName), tables::ttAlle());
    // Emptied before the download table is looked for, so without spieler_ttr an empty tt_alle is
    // saved and the result is 0.
    alle.zap();
    const QString spielerName = QString::fromLatin1(kSpielerTtr);
    if (work.tableExists(spielerName)) {
        const store::Table spieler = store::Table::load(work.tablePath(spielerName));
        // By field name; the fields tt_alle lacks are dropped, longer values cut to its widths.
        alle.appendFrom(spieler, [](const store::Table& t, int row) {
            // Case does not matter: "single" and "Single" both pass, while other types and deleted
            // rows stay out.
            return !t.isDeleted(row) && t.trimmed(row, "type").trimmed().toUpper() == u"SINGLE";
        });
    }
    int withoutRating = 0;
    for (int row = 0; row < alle.recordCount(); ++row) {
        // Counted after the copy, so only singles players enter the number; a rating of "0" is not
        // blank and counts as present.
        if (alle.trimmed(row, "ttr").trimmed().isEmpty()) ++withoutRating;
    }
    alle.save();
    return withoutRating;
}

QString importDoneText(int withoutRating) {
    if (withoutRating > 0) {
        return QStringLiteral(
                   "Die Teilnehmer stehen fürs Turnier zur Verfügung !\n\n"
                   "Der Turniername (siehe oben), wurde aus Click-tt übernommen,\n"
                   "und kann jederzeit geändert werden!\n\n"
                   "für   %1  Teilnehmer sind keine TTR-Werte vorhanden !")
            .arg(withoutRating);
    }
    return QStringLiteral(
        "Die Teilnehmer stehen fürs Turnier zur Verfügung !\n\n"
        "Bitte, aus Click-tt  übernommener Turniername (oben) ev. ändern !");
}

}  // namespace federation
