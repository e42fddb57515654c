#include "upload/combined_upload.h"

#include <QFile>
#include <memory>

#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/layout_text.h"
#include "store/store_error.h"
#include "upload/doubles_check.h"
#include "upload/ko_export_table.h"
#include "upload/ko_fields.h"
#include "upload/ko_program_collector.h"
#include "upload/main_consolation_collector.h"
#include "upload/person_table.h"
#include "upload/top24_collector.h"
#include "upload/top48_collector.h"
#include "upload/upload_writer.h"

namespace upload {

namespace {

using platform::Icon;
using platform::toTell;

std::vector<std::unique_ptr<KnockOutCollector>> specialCollectors() {
    std::vector<std::unique_ptr<KnockOutCollector>> c;
    c.push_back(std::make_unique<Top48Collector>());
    c.push_back(std::make_unique<Top24Collector>(Top24Collector::Variant::A));
    c.push_back(std::make_unique<Top24Collector>(Top24Collector::Variant::B));
    c.push_back(
        std::make_unique<MainConsolationCollector>(MainConsolationCollector::System::Sixteen));
    c.push_back(
        std::make_unique<MainConsolationCollector>(MainConsolationCollector::System::Eight));
    return c;
}

platform::Message noPersonData() {
    return toTell(
        QStringLiteral("Kein Click-TT Turnier !   Erzeugte Datei 'spieler_ttr.dbf'  fehlt !\n"
                       "oder die Click-tt Aktualisierung im  RUV / KO  wurde vergessen !\n\n"
                       "   Vorgang abgebrochen !"),
        QStringLiteral("INFO"));
}

// The knock-out program's active, described disciplines, each locked unless an entry of the
// page names it; true when a chosen one is a doubles discipline.
bool copyDisciplines(const store::WorkFolder& work, const QString& source,
                     const QStringList& entries) {
    const store::Table disz = store::Table::load(source);
    store::Layout layout = disz.layout();
    if (disz.fieldIndex(QStringLiteral("Sperre")) < 0) {
        const store::Layout mark = store::parseLayout(QStringLiteral("Sperre L\n"));
        layout.push_back(mark.front());
    }
    store::Table copy(work.tablePath(kKoDiszCopy), layout);
    copy.appendFrom(disz, [](const store::Table& t, int r) {
        return !t.isDeleted(r) && ko_fields::isTrue(t, r, QStringLiteral("Akt")) &&
               !ko_fields::text(t, r, QStringLiteral("Bemerkung")).isEmpty();
    });
    for (int r = 0; r < copy.recordCount(); ++r) copy.setLogical(r, "Sperre", true);
    for (const QString& entry : entries) {
        for (int r = 0; r < copy.recordCount(); ++r) {
            if (ko_fields::text(copy, r, QStringLiteral("Bemerkung")) != entry) continue;
            copy.setLogical(r, "Sperre", false);
            break;
        }
    }
    bool pairs = false;
    for (int r = 0; r < copy.recordCount(); ++r)
        pairs = pairs ||
                (!copy.isTrue(r, "Sperre") && ko_fields::isTrue(copy, r, QStringLiteral("Doppel")));
    copy.save();
    return pairs;
}

// ko_export and KO_Export_ges as the knock-out part of a run leaves them, each written once when
// the part ends. A step that fails on the way leaves them as the part had made them by then: the
// collection started anew, and ko_export holding the last collector's rows.
class KnockOutTables {
  public:
    explicit KnockOutTables(const store::WorkFolder& work) : work_(work) {}

    void take(const std::vector<UploadRow>& rows) {
        last_ = rows;
        lastSet_ = true;
        all_.insert(all_.end(), rows.begin(), rows.end());
    }
    void emptyLast() {
        last_.clear();
        lastSet_ = true;
    }

    // Both tables on disk; returns KO_Export_ges as written.
    store::Table write() {
        if (lastSet_) writeKoExport(work_, kKoExport, last_);
        store::Table all = writeKoExport(work_, kKoExportGes, all_);
        written_ = true;
        return all;
    }

    // After a failure in the part: what its steps so far had left on disk. A second failure
    // here adds nothing to the first one, which the operator is told.
    void writeAfterFailure() const {
        if (written_) return;
        try {
            writeKoExport(work_, kKoExportGes, {});
            if (lastSet_) writeKoExport(work_, kKoExport, last_);
        } catch (const store::StoreError&) {
        }
    }

  private:
    const store::WorkFolder& work_;
    std::vector<UploadRow> last_, all_;
    bool lastSet_ = false;  // a collector ran, or the knock-out program's part was left out
    bool written_ = false;
};

}  // namespace

platform::Message noGroupsQuestion() {
    platform::Message m = toTell(
        QStringLiteral("Noch keine Gruppen-Auswahl getroffen !\n\n(Da Click-tt keine getrennte "
                       "Einspielung erlaubt, immer alles wählen !)\n\n"
                       "-->>>  ohne RUV-Gruppen weitermachen ?"),
        QStringLiteral("ACHTUNG:"), Icon::Stop);
    m.buttons = platform::Buttons::YesNo;
    m.defaultButton = platform::Answer::No;
    return m;
}

namespace {

// The rows of a collector into the run's knock-out tables, and what it has to say to the
// operator.
void take(KnockOutTables& knockOut, const CollectorRun& run, const CombinedDialogs& dialogs) {
    knockOut.take(run.rows);
    dialogs.tell(run.messages);
}

// The chosen special systems' collectors; true when one ran.
bool collectSpecialSystems(const store::WorkFolder& work, const QStringList& entries,
                           const CombinedDialogs& dialogs, KnockOutTables& knockOut) {
    bool special = false;
    for (const auto& collector : specialCollectors()) {
        if (!entries.contains(collector->entry())) continue;
        work.removeTable(kDoppFehler);
        special = true;
        take(knockOut, collector->collect(work), dialogs);
    }
    return special;
}

// The knock-out program's participants and chosen disciplines copied and their draws
// collected; false when nothing is chosen or one of its files is missing.
bool collectKoProgramPart(const store::WorkFolder& work, const KoProgramFiles& ko,
                          const QStringList& entries, const CombinedDialogs& dialogs,
                          KnockOutTables& knockOut) {
    if (entries.isEmpty() || !QFile::exists(ko.participants) || !QFile::exists(ko.disciplines)) {
        knockOut.emptyLast();
        return false;
    }
    store::Table::load(ko.participants).copyTo(work.tablePath(kKoTeilnCopy));
    const bool pairs = copyDisciplines(work, ko.disciplines, entries);
    take(knockOut, collectKoProgram(work, ko.draws, pairs), dialogs);
    return true;
}

// The person table of the run: the working folder's, else (without special systems) the
// knock-out program's; empty when neither has one.
QString personsPath(const store::WorkFolder& work, const KoProgramFiles& ko, bool special) {
    const QString name = QStringLiteral("spieler_ttr");
    if (work.tableExists(name)) return work.tablePath(name);
    const store::WorkFolder koFolder(ko.folder);
    if (!special && koFolder.tableExists(name)) return koFolder.tablePath(name);
    return {};
}

// Ak_Vergleich: the knock-out rows first, sorted behind every group, then the chosen groups'
// games.
store::Table comparisonTable(const store::WorkFolder& work, const store::Table& knockOutRows,
                             const QStringList& groups) {
    // Knock-out player numbers run to 999, beyond the game tables' two places.
    store::Layout layout = comparisonLayout(30);
    for (store::FieldDef& f : layout) {
        if (f.name.compare(u"nr_a", Qt::CaseInsensitive) == 0 ||
            f.name.compare(u"nr_b", Qt::CaseInsensitive) == 0)
            f.width = 3;
    }
    store::Table comparison(work.tablePath(kComparisonTable), layout);
    comparison.appendFrom(knockOutRows);
    for (int r = 0; r < comparison.recordCount(); ++r)
        comparison.setText(r, "GrSort", QStringLiteral("zzzz"));
    appendGroupGames(work, comparison, groups);
    return comparison;
}

// The file from the knock-out rows and the chosen groups, once the operator has agreed to go
// on without groups and chosen where it goes.
platform::Outcome writeCombinedFile(const store::WorkFolder& work, const CombinedChoice& choice,
                                    const CombinedDialogs& dialogs,
                                    const store::Table& knockOutRows, bool special, bool koCopied) {
    const KoProgramFiles& ko = *choice.koProgram;
    if (choice.groups.isEmpty() && !dialogs.confirm(noGroupsQuestion())) return {false, {}};
    const QString path = dialogs.chooseFile(work.path(kUploadFileName));
    if (path.isEmpty()) return {false, {}};
    work.removeTable(kDoppFehler);

    const QString persons = personsPath(work, ko, special);
    if (persons.isEmpty()) return platform::refused(noPersonData());
    const store::Table personTable = loadPersonTable(persons);
    if (!work.tableExists(QString::fromLatin1(tables::kTournament)))
        return platform::refused(noTournamentMessage());
    const store::Table tournament =
        store::Table::load(work.tablePath(QString::fromLatin1(tables::kTournament)));

    store::Table comparison = comparisonTable(work, knockOutRows, choice.groups);
    std::vector<UploadRow> rows = comparisonRows(comparison);
    const PersonIndex index(personTable, false);
    Assembly file = assembleUpload(tournament, rows, index, Writer::Combined, !special);
    if (!file.done) return {false, std::move(file.messages)};
    platform::Outcome stored = storeUpload(work, comparison, rows, file, path);
    if (!stored.done) return stored;
    if (!special && koCopied) writeDoublesCheck(work, ko.draws, personTable);
    stored.messages.push_back(doneMessage(path));
    return stored;
}

}  // namespace

platform::Outcome runCombinedUpload(const store::WorkFolder& work, const CombinedChoice& choice,
                                    const CombinedDialogs& dialogs) {
    KnockOutTables knockOut(work);
    try {
        QStringList entries;
        for (const QString& e : choice.disciplines) entries << e.trimmed();
        const bool special = collectSpecialSystems(work, entries, dialogs, knockOut);
        if (!choice.koProgram) {
            knockOut.write();
            return {false, {}};
        }
        const bool koCopied =
            collectKoProgramPart(work, *choice.koProgram, entries, dialogs, knockOut);
        const store::Table knockOutRows = knockOut.write();
        return writeCombinedFile(work, choice, dialogs, knockOutRows, special, koCopied);
    } catch (const store::StoreError& e) {
        knockOut.writeAfterFailure();
        return platform::refused(toTell(e.message(), QStringLiteral("FEHLER:"), Icon::Stop));
    }
}

}  // namespace upload
