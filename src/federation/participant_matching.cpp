/*
 * Pairs the participants in tt_alle with the entries of spieler_ttr and carries the result into
 * the tables built from them. The state between the steps lives in the saved tables: field j marks
 * a paired participant and field utf8 a paired entry, so the steps share nothing in memory.
 * matchAutomatically sets the marks, handMatchingNeeded looks for unmarked rows on both sides, and
 * takeOverUnpairedEntries appends the entries still unmarked, so they have to run in that order.
 * firstUnusableTable reads without writing and belongs before them.
 */
#include "federation/participant_matching.h"

#include <vector>

#include "federation/download_import.h"
#include "platform/outcome.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace federation {

namespace {

// Compared with the field text as it stands, so a blank or any other content counts as unpaired.
const QString kPaired = QStringLiteral("P");

// The field is trimmed and put in capitals before the test, so kind must be given in capitals: "
// single" begins with "SINGLE".
bool typeBegins(const store::Table& ttr, int r, const char* kind) {
    return ttr.text(r, "type").trimmed().toUpper().startsWith(QLatin1String(kind));
}

// A table the update will open, with the fields it reads or writes there.
struct NeededTable {
    QString name;
    QStringList fields;
    bool optional;  // skipped when its file does not exist
};

QStringList words(const char* list) {
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

// The group tables have no fixed names; they come from the gruppe fields of tt_ausw, which is
// therefore loaded while the list is still being built. A StoreError from that load passes through
// firstUnusableTable to its caller, so the call belongs inside a try block.
std::vector<NeededTable> neededTables(const store::WorkFolder& work, bool imported) {
    std::vector<NeededTable> needed{
        {QString::fromLatin1(tables::kTtAlle),
         words("gruppe name verein bezirk ak j ttr geb_jahr player age_group internalnr"), false},
        {QString::fromLatin1(kSpielerTtr),
         words("name verein bezirk ak ttr geb_jahr type player age_group internalnr utf8"),
         !imported},  // before the first import there is none yet
        {QString::fromLatin1(tables::kTtAusw), words("gruppe"), false},
    };
    const QString auswPath = work.find(QString::fromLatin1(tables::kTtAusw));
    if (!auswPath.isEmpty()) {
        const store::Table ausw = store::Table::load(auswPath);
        // Without this field there are no group names to collect. The list already names gruppe as
        // needed in tt_ausw, so the check itself reports the gap.
        if (ausw.hasField("gruppe")) {
            for (int r = 0; r < ausw.recordCount(); ++r) {
                if (ausw.isDeleted(r) || ausw.text(r, "gruppe").trimmed().isEmpty()) continue;
                needed.push_back({groupTableName(ausw.text(r, "gruppe")),
                                  words("gruppe nr_a nr_b name_a name_b verein_a verein_b "
                                        "ak_group_a ak_group_b player_a player_b internr_a "
                                        "internr_b geb_jahr_a geb_jahr_b ok"),
                                  false});
            }
        }
    }
    for (const char* t : {kTlnHaupt, kTlnTrost, kTlnHpt8Tro8})
        needed.push_back({QString::fromLatin1(t),
                          words("gruppe name verein player internalnr age_group"), true});
    for (const char* t : {kTop24Spieler, kTop48Spieler})
        needed.push_back({QString::fromLatin1(t),
                          words("Gruppe Name_a Verein_a Player_a InterNr_a Ak_Group_a"), true});
    // No fields are listed because this table is just emptied: if it exists, it has to load and
    // nothing more.
    needed.push_back({QString::fromLatin1(kAkVergleich), {}, true});
    return needed;
}

}  // namespace

QString firstUnusableTable(const store::WorkFolder& work, bool imported) {
    for (const NeededTable& t : neededTables(work, imported)) {
        const QString file = store::WorkFolder::tableFileName(t.name);
        const QString path = work.find(file);
        if (path.isEmpty()) {
            // Optional excuses a missing file and nothing else; an optional table that exists must
            // still load and hold its fields.
            if (t.optional) continue;
            return tableFailedText(file, QStringLiteral("Die Datei fehlt."));
        }
        // Caught separately for each table, so that the message can name the file that failed.
        try {
            const store::Table table = store::Table::load(path);
            for (const QString& f : t.fields)
                if (!table.hasField(f))
                    return tableFailedText(file, QStringLiteral("Das Feld „%1“ fehlt.").arg(f));
        } catch (const store::StoreError& e) {
            return tableFailedText(file, e.message());
        }
    }
    return {};
}

// Hand matching makes sense only with something left on both sides. If singles entries remain but
// all participants are paired, the answer is false and the entries can go straight to the
// take-over.
bool handMatchingNeeded(const store::WorkFolder& work) {
    const store::Table ttr = store::Table::load(work.find(QString::fromLatin1(kSpielerTtr)));
    const store::Table alle = store::Table::load(work.find(QString::fromLatin1(tables::kTtAlle)));
    bool entryLeft = false;
    for (int r = 0; r < ttr.recordCount() && !entryLeft; ++r)
        entryLeft =
            !ttr.isDeleted(r) && typeBegins(ttr, r, "SINGLE") && ttr.text(r, "utf8") != kPaired;
    if (!entryLeft) return false;
    for (int r = 0; r < alle.recordCount(); ++r)
        if (!alle.isDeleted(r) && alle.text(r, "j") != kPaired) return true;
    return false;
}

// spieler_ttr is read once into the lookup, which then serves the group tables named in tt_ausw,
// the knock-out tables and both Top tables. The pairing must have been saved before this runs,
// since the tables are loaded afresh from the work folder.
void reattachIdentities(const store::WorkFolder& work, ReattachForm form) {
    const IdentityLookup lookup(store::Table::load(work.find(QString::fromLatin1(kSpielerTtr))));
    const store::Table ausw = store::Table::load(work.find(QString::fromLatin1(tables::kTtAusw)));
    for (int r = 0; r < ausw.recordCount(); ++r)
        if (!ausw.isDeleted(r) && !ausw.text(r, "gruppe").trimmed().isEmpty())
            gru_tausch_player(work, lookup, ausw.text(r, "gruppe"));
    hpt_trost_player(work, lookup, form);
    t24_t48_player(work, lookup, QString::fromLatin1(kTop24Spieler));
    t24_t48_player(work, lookup, QString::fromLatin1(kTop48Spieler));
}

void emptyExportCandidates(const store::WorkFolder& work) {
    const QString path =
        work.find(store::WorkFolder::tableFileName(QString::fromLatin1(kAkVergleich)));
    // The table is optional in the check as well; without it there are no candidates to remove.
    if (path.isEmpty()) return;
    store::Table t = store::Table::load(path);
    t.zap();
    t.save();
}

QString tableFailedText(const QString& tableFile, const QString& reason) {
    return QStringLiteral(
               "Die Tabelle „%1“ konnte nicht geöffnet werden !\n%2\n\n"
               "Aktualisierung abgebrochen !")
        .arg(tableFile, reason);
}

// A participant and a singles entry belong together when the internal number, the age group and
// the class all agree. The same number in another class is no match, so a player entered in two
// classes is paired once in each.
void matchAutomatically(const store::WorkFolder& work) {
    store::Table alle = store::Table::load(work.find(QString::fromLatin1(tables::kTtAlle)));
    store::Table ttr = store::Table::load(work.find(QString::fromLatin1(kSpielerTtr)));
    std::vector<int> singles;
    for (int e = 0; e < ttr.recordCount(); ++e)
        if (!ttr.isDeleted(e) && typeBegins(ttr, e, "SINGLE")) singles.push_back(e);
    for (int r = 0; r < alle.recordCount(); ++r) {
        if (alle.isDeleted(r)) continue;
        // Blanked before the number is looked at, so a participant without an internal number ends
        // up unpaired whatever an earlier run left here.
        alle.setBlank(r, "j");
        const QString nr = alle.text(r, "internalnr");
        if (nr.trimmed().isEmpty()) continue;
        // The loop goes on after a match. Entries that repeat the same number, age group and class
        // are thus all marked, and none of them is later appended as a new participant.
        for (int e : singles) {
            if (!sameText(ttr.text(e, "internalnr"), nr) ||
                ttr.text(e, "age_group") != alle.text(r, "age_group") ||
                ttr.text(e, "ak") != alle.text(r, "ak"))
                continue;
            // Read before the row is overwritten, because the old name decides whether the new one
            // has to be built in the knock-out program's form.
            const QString oldName = alle.text(r, "name");
            alle.setText(r, "player", ttr.text(e, "player"));
            alle.setText(r, "ttr", ttr.text(e, "ttr"));
            ttr.setText(e, "utf8", kPaired);
            alle.setText(r, "j", kPaired);
            alle.setText(r, "name",
                         isKnockoutProgramName(oldName)
                             ? knockoutProgramName(oldName, ttr.text(e, "name"))
                             : ttr.text(e, "name"));
            alle.setText(r, "verein", ttr.text(e, "verein").left(14));
            alle.setText(r, "geb_jahr", ttr.text(e, "geb_jahr"));
        }
    }
    // Doubles entries are marked without any comparison; left unmarked, takeOverUnpairedEntries
    // would append them to tt_alle as participants.
    for (int e = 0; e < ttr.recordCount(); ++e)
        if (!ttr.isDeleted(e) && typeBegins(ttr, e, "DOUBLE")) ttr.setText(e, "utf8", kPaired);
    // The following steps load both tables from the work folder, so they see the marks only after
    // these saves.
    alle.save();
    ttr.save();
}

// Relies on the marks in utf8 being up to date. The field gruppe is not filled, so the new rows
// stand in tt_alle without a group until one is assigned.
int takeOverUnpairedEntries(const store::WorkFolder& work) {
    store::Table alle = store::Table::load(work.find(QString::fromLatin1(tables::kTtAlle)));
    const store::Table ttr = store::Table::load(work.find(QString::fromLatin1(kSpielerTtr)));
    int added = 0;
    for (int e = 0; e < ttr.recordCount(); ++e) {
        if (ttr.isDeleted(e) || ttr.text(e, "utf8") == kPaired) continue;
        const int r = alle.appendBlank();
        for (const char* f : {"name", "verein", "bezirk", "ak", "ttr", "geb_jahr", "player",
                              "age_group", "internalnr"})
            alle.setText(r, f, ttr.text(e, f));  // cut to tt_alle's widths
        ++added;
    }
    if (added > 0) alle.save();
    return added;
}

platform::Message updateFailedMessage(const QString& text) {
    return platform::toTell(text, QStringLiteral("FEHLER:"), platform::Icon::Exclamation);
}

}  // namespace federation
