/*
 * Assembles the upload XML from the tournament's competitions and the candidate games, and stores
 * it. For a group upload, runGroupUpload checks the choice and asks for a path, and
 * writeGroupUpload loads the tables, gathers the games in the comparison table and passes them
 * through assembleUpload to storeUpload. assembleUpload works in memory and marks the rows whose
 * competition it found; storeUpload writes the file first and the work tables after it. Problems
 * travel as messages: some stop the run, others accompany a finished file.
 */
#include "upload/upload_writer.h"

#include <QDir>
#include <QHash>
#include <algorithm>

#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/file_save.h"
#include "store/index_tag.h"
#include "store/layout_text.h"
#include "store/store_error.h"
#include "store/work_folder.h"
#include "upload/upload_xml.h"

namespace upload {

namespace {

using platform::Icon;
using platform::toTell;

// The flag only selects the advice: knock-out mismatches point to the KO program, group mismatches
// to the other one.
platform::Message mismatchMessage(bool knockOut) {
    const QString text =
        knockOut ? QStringLiteral(
                       "FEHLER 'PLAYER'-Zuordnung  in den Daten vom  'KO' !\n"
                       "  KO-Prg.  mit Click-tt  XML-Teilnehmerfile aktualisieren !\n"
                       "  danach Vorgang wiederhohlen !")
                 : QStringLiteral(
                       "FEHLER 'PLAYER'-Zuordnung !\n"
                       "  RUV-Prgramm mit Click-tt  XML-Teilnehmerfile aktualisieren !\n"
                       "  danach Vorgang wiederhohlen !");
    return toTell(text, QStringLiteral("Fehlerhafte UPLOAD-Datei"), Icon::Exclamation);
}

platform::Message noTournament() {
    return toTell(QStringLiteral("Das RUV-Programm wurde überhaupt noch nicht mit den \n"
                                 " Click-tt Turnierteilnehmer.xml File aktualisiert !\n\n"
                                 "BITTE AKTUALISIEREN und Vorgang wiederhohlen !"),
                  QStringLiteral("Tournament-Daten fehlen komplett !"));
}

// Names the competition by age group and type so that the user can find the oversized entry.
platform::Message cutStartTag(const store::Table& tournament, int row) {
    return toTell(QStringLiteral("Competition-Daten von Click-tt zu groß (max = 508 Byte)\n"
                                 "Unnötige Texte im Turnierantrag bitte weglassen ! (%1 - %2)\n"
                                 "Danach neu aktualisieren !\n\n"
                                 "Die Upload-Datei wurde nicht erstellt.")
                      .arg(tournament.trimmed(row, "age_group"), tournament.trimmed(row, "type")),
                  QStringLiteral("Fehlerhafte UPLOAD-Datei"), Icon::Stop);
}

// Persons whose stored values were not well-formed: the file carries them escaped.
platform::Message repairedMessage(const QStringList& lines) {
    constexpr qsizetype kShown = 10;
    // first() must not be asked for more lines than there are, hence the minimum. With 13 lines,
    // 10 are shown and the next statement adds "... und 3 weitere".
    QStringList shown = lines.first(std::min(kShown, lines.size()));
    if (lines.size() > kShown)
        shown << QStringLiteral("... und %1 weitere").arg(lines.size() - kShown);
    return toTell(QStringLiteral("Fehlerhafte Zeichen in 'spieler_ttr.dbf':\n") +
                      shown.join(u'\n') +
                      QStringLiteral("\n\nDiese Angaben stehen maskiert in der Upload-Datei.\n"
                                     "Bitte mit Click-tt XML-Teilnehmerfile aktualisieren !"),
                  QStringLiteral("Fehlerhafte UPLOAD-Datei"), Icon::Exclamation);
}

// Group games first, by group code, round and game number; then the knock-out matches by round
// and running number. Equal keys keep the order in which the rows were added.
void sortCompetition(std::vector<const UploadRow*>& rows, bool withRound) {
    const QCollator& collator = store::germanCollator();
    std::stable_sort(rows.begin(), rows.end(), [&](const UploadRow* a, const UploadRow* b) {
        // When exactly one is a knock-out row, a comes first only if b is that row.
        if (a->knockOut != b->knockOut) return b->knockOut;
        if (!a->knockOut) {
            // Only the first four characters count, the same length as GrSort. Codes that differ
            // later compare equal here and are ordered by round and game number.
            const int c = collator.compare(a->gruppe.left(4), b->gruppe.left(4));
            if (c != 0) return c < 0;
        }
        // Without withRound the game number alone decides, for knock-out rows too.
        if (withRound && a->runde != b->runde) return a->runde < b->runde;
        return a->spiel < b->spiel;
    });
}

}  // namespace

// The game table's layout with a caller-chosen width for the group field, plus the fields that
// only the comparison table has.
store::Layout comparisonLayout(int gruppeWidth) {
    store::Layout layout = tables::gameTable();
    for (store::FieldDef& f : layout) {
        if (f.name.compare(u"gruppe", Qt::CaseInsensitive) == 0) f.width = gruppeWidth;
    }
    const store::Layout extra = store::parseLayout(
        QStringLiteral("Ak_Tour N 1\nGrSort C 4\nInterNr_a2 C 13\nInterNr_b2 C 13\n"));
    layout.insert(layout.end(), extra.begin(), extra.end());
    return layout;
}

// Builds the whole file in memory. done stays false when there is no live tournament record or a
// start tag fails, and callers must then not store the result. Rows are changed in place through
// akTour.
Assembly assembleUpload(const store::Table& tournament, std::vector<UploadRow>& rows,
                        const PersonIndex& persons, Writer writer, bool withRound) {
    Assembly out;
    // The first live record supplies the file's head; -1 means that there is none.
    int first = -1;
    for (int t = 0; t < tournament.recordCount() && first < 0; ++t) {
        if (!tournament.isDeleted(t)) first = t;
    }
    if (first < 0) {
        out.messages.push_back(noTournament());
        return out;
    }
    // Rows by age group once, so that no competition walks every game.
    QHash<QString, std::vector<UploadRow*>> byAgeGroup;
    // The hash keeps pointers into rows, so the vector must not grow or shrink until the loop over
    // the competitions is done.
    for (UploadRow& r : rows) {
        // Rows with any other ok value are left out entirely: they are neither written nor marked.
        if (r.ok == 3) byAgeGroup[r.ageGroupA].push_back(&r);
    }
    QStringList repaired;
    QByteArray file = tournament.blob(first, "file_kopf");
    // Only an estimate to avoid repeated regrowth; a wrong guess does not change the content.
    file.reserve(file.size() + static_cast<qsizetype>(rows.size()) * 560);
    for (int t = first; t < tournament.recordCount(); ++t) {
        if (tournament.isDeleted(t)) continue;
        // No value means that the tag cannot be written whole. The run then ends without bytes,
        // and this one message replaces those gathered so far.
        const std::optional<QByteArray> tag = startTag(tournament, t);
        if (!tag) {
            out.messages = {cutStartTag(tournament, t)};
            return out;
        }
        const QString ageGroup = tournament.trimmed(t, "age_group");
        const QString type = tournament.trimmed(t, "type");
        std::vector<const UploadRow*> chosen;
        // value() returns an empty list for an age group without games, so such a competition is
        // still written, with no matches in it.
        for (UploadRow* r : byAgeGroup.value(ageGroup)) {
            if (!r->played()) continue;
            // A carried-over game went up with its preliminary group.
            if (r->vorrunde) {
                // Marked although it is not written, so an akTour of 3 does not prove that the
                // game is in this file.
                r->akTour = 3;
                continue;
            }
            if (r->type0 != type) continue;
            r->akTour = 3;
            chosen.push_back(r);
        }
        // Must come before playerElements, which takes the players in row order; the matches below
        // follow the same order.
        sortCompetition(chosen, withRound);
        // The chosen rows all carry the competition's type, so the first one speaks for them. An
        // empty list is treated as singles.
        const bool singles = writer == Writer::GroupOnly || chosen.empty() ||
                             chosen.front()->type0.trimmed().toUpper() == u"EINZEL";
        PlayerElements players = playerElements(
            chosen, persons, singles ? PlayerKind::Singles : PlayerKind::Pairs, writer);
        out.messages.insert(out.messages.end(), players.messages.begin(), players.messages.end());
        if (players.mismatchKnockOut) out.messages.push_back(mismatchMessage(true));
        if (players.mismatchGroup) out.messages.push_back(mismatchMessage(false));
        out.incompletePairs += players.incompletePairs;
        for (const QString& line : players.repaired) {
            // A person can play in several competitions but should be reported once.
            if (!repaired.contains(line)) repaired << line;
        }
        out.persons.insert(out.persons.end(), players.persons.begin(), players.persons.end());
        file += *tag;
        file += "<players>";
        file += players.elements;
        file += "</players><matches>";
        for (const UploadRow* r : chosen) file += matchElement(*r);
        file += "</matches></competition>";
    }
    file += "</tournament>";
    // Pairs are summed over all competitions and reported in one message, after those of the
    // single competitions.
    if (out.incompletePairs > 0) {
        out.messages.push_back(
            toTell(QStringLiteral("%1 Doppel/Mixed ohne zweiten Partner in 'spieler_ttr.dbf':\n"
                                  "diese Paare fehlen in der Upload-Datei.\n\n"
                                  "Bitte mit Click-tt XML-Teilnehmerfile aktualisieren !")
                       .arg(out.incompletePairs),
                   QStringLiteral("Fehlerhafte UPLOAD-Datei"), Icon::Exclamation));
    }
    if (!repaired.isEmpty()) out.messages.push_back(repairedMessage(repaired));
    out.bytes = std::move(file);
    // Mismatches, missing partners and repaired values do not prevent this; their messages go
    // along with the finished file.
    out.done = true;
    return out;
}

// A default Outcome means go ahead; callers test it with ! and pass a refusal on unchanged.
platform::Outcome checkGroupChoice(const QStringList& groups) {
    if (!groups.isEmpty()) return {};
    return platform::refused(
        toTell(QStringLiteral("Keine Gruppen ausgewählt !\n\n(Da Click-tt keine getrennte "
                              "Einspielung erlaubt, immer alle Gruppen wählen !)"),
               QStringLiteral("ACHTUNG:"), Icon::Information));
}

platform::Outcome writeGroupUpload(const store::WorkFolder& work, const QStringList& groups,
                                   const QString& path) {
    // Checked here as well as in runGroupUpload, so that a direct call with no groups is refused
    // too.
    if (platform::Outcome refusal = checkGroupChoice(groups); !refusal) return refusal;
    if (!work.tableExists(QStringLiteral("spieler_ttr"))) {
        return platform::refused(
            toTell(QStringLiteral("Datei: 'Spieler_ttr.dbf' fehlt. Vermutlich kein Click-TT "
                                  "Turnier.\n\n Vorgang abgebrochen !")));
    }
    // A StoreError thrown while loading, gathering or storing ends in the handler below as a
    // refusal with its own text.
    try {
        if (!work.tableExists(QString::fromLatin1(tables::kTournament)))
            return platform::refused(noTournament());
        const store::Table tournament =
            store::Table::load(work.tablePath(QString::fromLatin1(tables::kTournament)));
        const store::Table persons =
            store::Table::load(work.tablePath(QStringLiteral("spieler_ttr")));
        store::Table comparison(work.tablePath(kComparisonTable), comparisonLayout(11));
        appendGroupGames(work, comparison, groups);
        // Read only after the groups are appended. From here to storeUpload the comparison table
        // must keep its records, since rows matches them by position.
        std::vector<UploadRow> rows = comparisonRows(comparison);
        // The index refers to persons instead of copying it, so the table has to outlive it. The
        // flag restricts it to singles rows, as the group upload writes singles only.
        const PersonIndex index(persons, true);
        Assembly file = assembleUpload(tournament, rows, index, Writer::GroupOnly);
        // Returns before anything is stored, so the earlier file and work tables stay as they are.
        if (!file.done) return {false, std::move(file.messages)};
        platform::Outcome stored = storeUpload(work, comparison, rows, file, path);
        // The success message comes last, after any warnings from the assembly.
        if (stored.done) stored.messages.push_back(doneMessage(path));
        return stored;
    } catch (const store::StoreError& e) {
        return platform::refused(toTell(e.message(), QStringLiteral("FEHLER:"), Icon::Stop));
    }
}

void appendGroupGames(const store::WorkFolder& work, store::Table& comparison,
                      const QStringList& groups) {
    // Remembers where the new rows start, so that the loop below leaves rows already in the table
    // untouched.
    const int from = comparison.recordCount();
    for (const QString& group : groups) {
        const QString code = group.trimmed();
        // A chosen group without a table is passed over silently.
        if (!work.tableExists(code)) continue;
        const store::Table games = store::Table::load(work.tablePath(code));
        // Games flagged sperr are left behind here, so they reach neither the comparison table nor
        // the file.
        comparison.appendFrom(
            games, [](const store::Table& g, int row) { return !g.isTrue(row, "sperr"); });
    }
    for (int row = from; row < comparison.recordCount(); ++row) {
        // comparisonRows tells group games from knock-out rows by this field, so it is filled from
        // the group code.
        comparison.setText(row, "GrSort", comparison.text(row, "gruppe").left(4));
        if (comparison.trimmed(row, "type0").isEmpty())
            comparison.setText(row, "type0", QStringLiteral("Einzel"));
    }
}

platform::Outcome storeUpload(const store::WorkFolder& work, store::Table& comparison,
                              const std::vector<UploadRow>& rows, Assembly& file,
                              const QString& path) {
    // The work tables describe the file on disk: they are written only once it stands, so a
    // refused write leaves the lists of the last file that was written.
    const store::FileSave saved = store::saveFile(path, file.bytes);
    if (!saved.ok()) {
        file.messages.push_back(
            toTell(QStringLiteral("Die Upload-Datei konnte nicht geschrieben werden:\n%1\n\n%2")
                       .arg(QDir::toNativeSeparators(path), saved.reason),
                   QStringLiteral("FEHLER:"), Icon::Stop));
        // The warnings gathered earlier are returned together with the write error; file.messages
        // is moved from afterwards.
        return {false, std::move(file.messages)};
    }
    // Counts live records only, in step with comparisonRows. If record 1 of 0 to 2 is deleted,
    // record 2 takes its value from rows[1].
    int live = 0;
    for (int row = 0; row < comparison.recordCount(); ++row) {
        if (comparison.isDeleted(row)) continue;
        comparison.setInteger(row, "Ak_Tour", rows[static_cast<std::size_t>(live++)].akTour);
    }
    comparison.save();
    store::Table players(work.tablePath(QString::fromLatin1(tables::kPlayers)), tables::players());
    // One row per written person, in the order of the competitions; someone listed in two
    // competitions can appear twice.
    for (const WrittenPerson& p : file.persons) {
        const int row = players.appendBlank();
        players.setText(row, "name", p.name);
        players.setText(row, "player", p.player);
        players.setText(row, "agegroup", p.ageGroup);
        players.setText(row, "internalnr", p.internalNr);
    }
    players.save();
    return {true, std::move(file.messages)};
}

platform::Message doneMessage(const QString& path) {
    return toTell(QStringLiteral("E R L E D I G T  !!\n\nErgebnisse als XML-Datei fürs Click-tt "
                                 "gespeichert!\n\n") +
                  QDir::toNativeSeparators(path));
}

// Gives callers outside this unit the message that is otherwise local to it.
platform::Message noTournamentMessage() {
    return noTournament();
}

platform::Outcome runGroupUpload(const store::WorkFolder& work, const QStringList& groups,
                                 const std::function<QString(const QString&)>& chooseFile) {
    // Comes before the file question, so nobody is asked for a path when there is nothing to
    // write.
    if (platform::Outcome refusal = checkGroupChoice(groups); !refusal) return refusal;
    const QString path = chooseFile(work.path(kUploadFileName));
    // An empty path means that no file was chosen: the run is not done, but there is also nothing
    // to tell.
    if (path.isEmpty()) return {false, {}};
    return writeGroupUpload(work, groups, path);
}

}  // namespace upload
