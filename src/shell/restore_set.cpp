/*
 * Plans and carries out the return of a backup set, then renews the display copies. planRestore
 * compares the set with the group list and fills a RestorePlan: files to copy, tables that make
 * way, and names to report. applyRestore works from that plan alone, staging and checking the
 * files before it swaps them in by rename. refreshDisplayAfterRestore reads the working folder, so
 * it belongs after a successful applyRestore. The missing text is also what restoreComplete
 * judges, so its exact wording matters.
 */
#include "shell/restore_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace shell {
namespace {

using store::Table;
using store::WorkFolder;

// Must equal, to the last blank, what planRestore appends for a missing ruv_def, because
// restoreComplete compares the whole text.
const QString kOnlyRuvDefMissing = QStringLiteral("ruv_def.dbf,  ");

bool holdsTable(const QString& folder, const QString& table) {
    return WorkFolder(folder).tableExists(table);
}

void take(RestorePlan& plan, const QString& table) {
    plan.replaced << table;
    plan.copies << tableFamily(plan.source, table);
}

// A knock-out table comes from the set, or goes when the set lacks it.
void takeOrRemove(RestorePlan& plan, const QString& table) {
    if (holdsTable(plan.source, table)) {
        take(plan, table);
    } else {
        // Named in replaced but without copies, the table is moved aside by applyRestore and
        // nothing takes its place.
        plan.replaced << table;
    }
}

// Adds each listed group's table to the plan, or its name to the missing text. Groups that the set
// lacks are not put into replaced, so their files in the working folder stay.
void planGroups(const WorkFolder& work, RestorePlan& plan) {
    // The group list as it will stand in the working folder: the restored one, or the old one
    // when the set lacks it.
    const bool fromSet = holdsTable(plan.source, QStringLiteral("tt_ausw"));
    const QString path = fromSet ? WorkFolder(plan.source).tablePath(QStringLiteral("tt_ausw"))
                                 : work.find(QString::fromLatin1(tables::kTtAusw));
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    const Table ausw = [&] {
        try {
            return Table::load(path);
        } catch (const store::StoreError& e) {
            // Only a failure in the set's own list is reworded as a damaged set; one in the
            // working folder's list goes on unchanged.
            if (!fromSet) throw;
            throw store::StoreError(restoreAbortedText(damagedSetText(plan.source, e.message())));
        }
    }();
    bool missingHeader = false;
    QStringList taken;
    for (int r = 0; r < ausw.recordCount(); ++r) {
        const QString stored = ausw.text(r, "gruppe").trimmed();
        // A blank code ends the scan: later rows are not planned, while groups taken before it
        // stay in the plan.
        if (stored.isEmpty()) {
            if (!plan.missing.isEmpty()) plan.missing += u'\n';
            plan.missing += QStringLiteral("keine Gruppen in 'tt_ausw.dbf' aufgeführt.");
            return;
        }
        const QString g = fileSafeGroup(stored);
        if (g.isEmpty()) {
            addOnce(plan.refused, stored);
            continue;
        }
        // Codes that differ only in case count as one table. Listing it twice would put its files
        // into copies twice, and the second rename out of staging would find nothing.
        if (taken.contains(g, Qt::CaseInsensitive)) continue;
        taken << g;
        if (holdsTable(plan.source, g)) {
            take(plan, g);
            continue;
        }
        // The heading is written once, before the first missing group; a line break parts it from
        // fixed tables already named in the text.
        if (!missingHeader) {
            if (!plan.missing.isEmpty()) plan.missing += u'\n';
            plan.missing +=
                QStringLiteral("Im 'tt_ausw.dbf' aufgeführt, jedoch fehlende Gruppen:\n");
            missingHeader = true;
        }
        plan.missing += g + QStringLiteral(".dbf,     ");
    }
}

struct Move {
    QString from;
    QString to;
};

// Undoes a swap that stopped half-way; false when an old file could not be put back.
bool rollBack(const QStringList& placed, const QList<Move>& movedAside) {
    // The new files go first, because QFile::rename does not overwrite and the old files need
    // their names back.
    for (const QString& p : placed) QFile::remove(p);
    bool ok = true;
    for (auto it = movedAside.crbegin(); it != movedAside.crend(); ++it) {
        // The rename stands left of the && so that the remaining files are still put back after
        // one has failed.
        ok = QFile::rename(it->to, it->from) && ok;
    }
    return ok;
}

// Writes nothing when the path is empty or the file cannot be opened.
void copyWhole(const QString& source, const QString& displayDir, const QString& name,
               const DisplayIo& io) {
    QFile in(source);
    if (source.isEmpty() || !in.open(QIODevice::ReadOnly)) return;
    replaceDisplayFile(WorkFolder(displayDir), name, in.readAll(), io);
}

// The restored group list keeps no row whose code may not name a file: such a row would make
// later steps look for a table outside the folder.
void dropRefusedRows(const QString& stagedGroupList) {
    Table ausw = Table::load(stagedGroupList);
    bool marked = false;
    for (int r = 0; r < ausw.recordCount(); ++r) {
        const QString stored = ausw.text(r, "gruppe").trimmed();
        // Rows with a blank code are kept here; only a code that is present but refused is marked.
        if (!stored.isEmpty() && fileSafeGroup(stored).isEmpty()) {
            ausw.setDeleted(r, true);
            marked = true;
        }
    }
    if (!marked) return;
    // Packing waits until the scan is over, so row numbers do not shift under the loop; an
    // unmarked list is not rewritten.
    ausw.pack();
    ausw.save();
}

}  // namespace

QString restoreAbortedText(const QString& why) {
    return QStringLiteral(
               "RESTORE abgebrochen, im Programmverzeichnis wurde nichts "
               "verändert:\n\n") +
           why;
}

QString damagedSetText(const QString& source, const QString& reason) {
    return QStringLiteral("Die Sicherung im Verzeichnis\n%1\nist beschädigt:\n%2")
        .arg(QDir::toNativeSeparators(source), reason);
}

QString restoreRefusedText(const QStringList& refused) {
    return QStringLiteral(
               "Diese Gruppennamen aus 'tt_ausw.dbf' sind als Dateiname nicht erlaubt; ihre "
               "Zeilen wurden aus 'tt_ausw.dbf' entfernt:\n\n") +
           quotedGroups(refused);
}

bool holdsBackupSet(const QString& folder) {
    return holdsTable(folder, QStringLiteral("tt_alle")) ||
           holdsTable(folder, QStringLiteral("tt_ausw"));
}

RestorePlan planRestore(const WorkFolder& work, const QString& source, bool floppy) {
    RestorePlan plan;
    plan.source = source;
    for (const char* t : {"tt_alle", "tt_ausw", "ruv_def"}) {
        const QString table = QString::fromLatin1(t);
        if (holdsTable(source, table)) {
            take(plan, table);
        } else {
            plan.missing += table + QStringLiteral(".dbf,  ");
        }
    }
    // Without this case planGroups would fall back on the working folder's group list, which is
    // what happens for a set that is not on floppy.
    if (floppy && !holdsTable(source, QStringLiteral("tt_ausw"))) {
        plan.groupListMissingOnFloppy = true;
    } else {
        planGroups(work, plan);
    }
    // These tables are optional: when the set lacks one, the working folder keeps its own and the
    // missing text does not mention it.
    for (const char* t : {"spieler_ttr", "ttr_tabelle", "tournament"}) {
        if (holdsTable(source, QString::fromLatin1(t))) take(plan, QString::fromLatin1(t));
    }
    // A knock-out table that the set lacks is gone afterwards.
    for (const char* t :
         {"Top48", "Top48Spieler", "Top24_KO", "Top24Spieler", "KO_Hpt_Tro", "TLN_Haupt",
          "TLN_Trost", "Hpt_Tro_Tisch", "KO_Hpt8_Tro8", "TLN_Hpt8_Tro8"}) {
        takeOrRemove(plan, QString::fromLatin1(t));
    }
    // Older sets hold none of the Top24 variant A tables: the working folder keeps its own.
    const bool top24aSaved =
        std::any_of(std::begin(kTop24aTables), std::end(kTop24aTables),
                    [&](const char* t) { return holdsTable(source, QString::fromLatin1(t)); });
    // One saved table is enough to treat all of them as part of the set, so those it lacks are
    // then removed.
    if (top24aSaved) {
        for (const char* t : kTop24aTables) takeOrRemove(plan, QString::fromLatin1(t));
    }
    return plan;
}

// Old tables are untouched until the renames begin; every return before that point leaves them as
// they were. From then on, a failed rename goes through fail, which undoes the swap.
QString applyRestore(const WorkFolder& work, const RestorePlan& plan, const FileIo& io) {
    const QDir dir(work.dir());
    // Both temporary folders lie inside the working folder, so the later renames stay on one
    // volume. QTemporaryDir deletes them with their contents on return.
    QTemporaryDir staging(dir.filePath(QStringLiteral("__RUV_RESTORE_XXXXXX")));
    QTemporaryDir aside(dir.filePath(QStringLiteral("__RUV_ALT_XXXXXX")));
    if (!staging.isValid() || !aside.isValid()) {
        return restoreAbortedText(
            QStringLiteral("Im Programmverzeichnis kann kein temporäres "
                           "Verzeichnis angelegt werden."));
    }
    for (const QString& name : plan.copies) {
        try {
            io.copy(QDir(plan.source).filePath(name), staging.filePath(name));
        } catch (const store::StoreError& e) {
            return restoreAbortedText(e.message());
        }
    }
    // A table of the set that does not load (cut short, empty, a memo pointer past its memo
    // file) would replace a good one: then nothing is replaced.
    for (const QString& name : plan.copies) {
        if (!name.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive)) continue;
        try {
            (void)Table::load(staging.filePath(name));
        } catch (const store::StoreError& e) {
            return restoreAbortedText(damagedSetText(plan.source, e.message()));
        }
    }
    // The rows are dropped from the staged copy, so the backup set itself stays as it was.
    if (!plan.refused.isEmpty()) {
        for (const QString& name : plan.copies) {
            if (name.compare(QLatin1String(tables::kTtAusw), Qt::CaseInsensitive) != 0) continue;
            try {
                dropRefusedRows(staging.filePath(name));
            } catch (const store::StoreError& e) {
                return restoreAbortedText(e.message());
            }
        }
    }

    // What makes way: each replaced table with every companion, and any file the set brings
    // under a name that is already taken.
    QStringList old;
    // A file can turn up both as a replaced table and as a copy's target; listed twice, its second
    // move would fail and abort the restore.
    const auto addOld = [&old](const QString& path) {
        if (!path.isEmpty() && QFileInfo::exists(path) && !old.contains(path)) old << path;
    };
    for (const QString& table : plan.replaced) {
        const QString path = work.tablePath(table);
        addOld(work.find(WorkFolder::tableFileName(table)));
        for (const QString& c : store::companionFiles(path)) addOld(c);
    }
    for (const QString& name : plan.copies) addOld(work.find(name));

    QList<Move> moved;
    QStringList placed;
    const auto fail = [&](const QString& file) {
        if (!rollBack(placed, moved)) {
            // The folder now holds the only copy of some old files, so it must outlive this call;
            // the message names its path.
            aside.setAutoRemove(false);
            return restoreAbortedText(QStringLiteral("Die Datei „%1“ kann nicht ersetzt werden.\n"
                                                     "Die alten Dateien liegen in: %2")
                                          .arg(file, QDir::toNativeSeparators(aside.path())));
        }
        return restoreAbortedText(
            QStringLiteral("Die Datei „%1“ kann nicht ersetzt werden.").arg(file));
    };
    for (const QString& path : std::as_const(old)) {
        const Move m{path, aside.filePath(QFileInfo(path).fileName())};
        if (!io.rename(m.from, m.to)) return fail(QFileInfo(path).fileName());
        // Recorded only after the rename succeeded, so rollBack undoes exactly what was done.
        moved << m;
    }
    for (const QString& name : plan.copies) {
        // The target name is free by now, since whatever was found under it has been moved aside.
        const QString target = dir.filePath(name);
        if (!io.rename(staging.filePath(name), target)) return fail(name);
        placed << target;
    }
    // On leaving, the folder with the old files is deleted, which makes the restore final.
    return {};
}

// "ruv_def.dbf,  " alone still counts as complete; "tt_alle.dbf,  ruv_def.dbf,  " does not.
bool restoreComplete(const QString& missing) {
    return missing.isEmpty() || missing == kOnlyRuvDefMissing;
}

QString restoreMissingText(const QString& missing) {
    return QStringLiteral("ACHTUNG: Fehlende Dateien: \n\n") + missing +
           QStringLiteral("\n\nRESTORE beendet !!");
}

void refreshDisplayAfterRestore(const WorkFolder& work, const QString& displayDir,
                                const DisplayIo& io) {
    // Without a display folder nothing is done at all, so tt_ausw keeps its rows too.
    if (!QFileInfo(displayDir).isDir()) return;
    const WorkFolder display(displayDir);
    // Old copies are removed first, so a group that is no longer listed leaves none behind.
    for (const QString& name : display.match(QStringLiteral("Ext_*.dbf"))) {
        io.remove(QDir(display.dir()).filePath(name));
    }
    const QString auswPath = work.find(QString::fromLatin1(tables::kTtAusw));
    if (!auswPath.isEmpty()) {
        Table ausw = Table::load(auswPath);
        bool marked = false;
        for (int r = 0; r < ausw.recordCount(); ++r) {
            const QString stored = ausw.text(r, "gruppe").trimmed();
            // A code that may not name a file names no table: its row goes like one without.
            const QString g = fileSafeGroup(stored);
            const QString table = g.isEmpty() ? QString() : work.find(g + QStringLiteral(".DBF"));
            if (table.isEmpty()) {
                ausw.setDeleted(r, true);
                marked = true;
            } else {
                copyWhole(table, displayDir, displayName(g), io);
            }
        }
        if (marked) {
            ausw.pack();
            ausw.save();
        }
        // Copied only after the save, so the display gets the list without the dropped rows.
        copyWhole(auswPath, displayDir, QStringLiteral("Ext_tt_Ausw.dbf"), io);
    }
    // The result tells whether the table exists in the working folder, not whether the copy
    // succeeded; the calls below use it to copy a player table only alongside its knock-out table.
    const auto copyTable = [&](const char* table, const char* name) {
        const QString path = work.find(QString::fromLatin1(table) + QStringLiteral(".dbf"));
        if (path.isEmpty()) return false;
        copyWhole(path, displayDir, QString::fromLatin1(name), io);
        return true;
    };
    copyTable("KO_Hpt_Tro", "Ext_KO_Haupt_Trost.dbf");
    if (copyTable("Top24_KO", "Ext_Top24_KO.dbf")) copyTable("Top24Spieler", "Ext_Top24_Spi.dbf");
    if (copyTable("Top48", "Ext_Top48_KO.dbf")) copyTable("Top48Spieler", "Ext_Top48_Spi.dbf");
}

}  // namespace shell
