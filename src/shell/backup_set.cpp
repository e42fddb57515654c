/*
 * Works out which files belong to a backup and moves them into a target folder as one unit. Folder
 * listings and table names become an ordered list of files. The same list drives both the check
 * that its tables load and the copy itself. The copy runs in two phases, first writing into a
 * staging folder inside the target, then swapping by rename with an undo record for each file.
 * Paths are compared after cleaning and without regard to case.
 */
#include "shell/backup_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "platform/path_map.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace shell {
namespace {

QString clean(const QString& folder) {
    return QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

bool isZeitFile(const QString& name) {
    return name.compare(QLatin1String("ZEIT.DBF"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("ZEIT.CDX"), Qt::CaseInsensitive) == 0;
}

QStringList filesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System,
                                  QDir::Name | QDir::IgnoreCase);
}

}  // namespace

// QFile::rename does not overwrite an existing file, so the swap has to move the old file away
// before the new one can take its name.
bool FileIo::renameFile(const QString& from, const QString& to) {
    return QFile::rename(from, to);
}

// Creates a real temporary file rather than reading permission flags; it is deleted again when
// probe goes out of scope.
bool FileIo::isWritableFolder(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("ruv_probe_XXXXXX.tmp")));
    return probe.open();
}

// With the working folder "/data/ruv", a shown folder "/Data/RUV/" gives "/data/ruv/RUV__COPY",
// while "/media/stick/" gives "/media/stick".
QString backupTarget(const QString& workDir, const QString& shownFolder) {
    if (clean(shownFolder).toUpper() == clean(workDir).toUpper()) {
        return QDir(clean(workDir)).filePath(QLatin1String(kBackupSubfolder));
    }
    return clean(shownFolder);
}

bool isDefaultBackupFolder(const QString& workDir, const QString& target) {
    return clean(target).toUpper() ==
           clean(QDir(clean(workDir)).filePath(QLatin1String(kBackupSubfolder))).toUpper();
}

QString folderText(const QString& folder) {
    QString t = QDir::toNativeSeparators(clean(folder));
    if (!t.endsWith(QDir::separator())) t += QDir::separator();
    return t;
}

bool isFloppyFolder(const QString& folder) {
    const QString f = clean(folder);
    for (const char* drive : {"A:\\", "B:\\"}) {
        QString root = clean(platform::localPath(QString::fromLatin1(drive)));
        if (f.compare(root, Qt::CaseInsensitive) == 0) return true;
        // The closing slash keeps siblings apart: a root "/mnt/a" must match "/mnt/a/x" but not
        // "/mnt/ab".
        if (!root.endsWith(u'/')) root += u'/';
        if (f.startsWith(root, Qt::CaseInsensitive)) return true;
    }
    return false;
}

QStringList tableFamily(const QString& folder, const QString& table) {
    QStringList out;
    for (const QString& f : filesOf(folder)) {
        // completeBaseName cuts at the last dot only, so "tt_alle.cdx" belongs to "tt_alle" but
        // "tt_alle.old.dbf" does not.
        if (QFileInfo(f).completeBaseName().compare(table, Qt::CaseInsensitive) == 0) out << f;
    }
    return out;
}

std::vector<BackupFile> backupSet(const store::WorkFolder& work) {
    std::vector<BackupFile> set;
    const auto family = [&](const char* table, int row) {
        for (const QString& f : tableFamily(work.dir(), QString::fromLatin1(table))) {
            set.push_back({f, row});
        }
    };
    // Files left over without their table, such as a lone index, stay out of the set.
    const auto familyIfTable = [&](const char* table, int row) {
        if (work.tableExists(QString::fromLatin1(table))) family(table, row);
    };
    family("tt_alle", 1);
    family("tt_ausw", 2);
    familyIfTable("ruv_def", 3);
    // The group game tables and their index files by the length of their names; the knock-out
    // program's own data file is not ours to save.
    for (const QString& f : filesOf(work.dir())) {
        // The length counts the dot and extension: "AB12.DBF" has 8 characters and is taken,
        // "AB123.DBF" has 9 and is not. "ZEIT.DBF" also has 8, hence the explicit exclusion.
        if (f.size() <= 8 && !isZeitFile(f)) set.push_back({f, 4});
    }
    for (const char* t : {"spieler_ttr", "tournament", "ttr_tabelle"}) familyIfTable(t, 5);
    familyIfTable("Players", 6);
    for (const char* t : {"Top48", "Top48Spieler"}) familyIfTable(t, 7);
    for (const char* t : {"Top24_KO", "Top24Spieler"}) familyIfTable(t, 8);
    for (const char* t : kTop24aTables) familyIfTable(t, 8);
    for (const char* t : {"KO_Hpt_Tro", "TLN_Haupt", "TLN_Trost"}) familyIfTable(t, 9);
    for (const char* t : {"Hpt_Tro_Tisch", "KO_Hpt8_Tro8", "TLN_Hpt8_Tro8"}) {
        // Only the .dbf file is taken here, under the spelling found in the folder, not the whole
        // family.
        const QString path = work.find(QString::fromLatin1(t) + QStringLiteral(".dbf"));
        if (!path.isEmpty()) set.push_back({QFileInfo(path).fileName(), 10});
    }
    return set;
}

QString damagedTableOfSet(const store::WorkFolder& work) {
    QStringList groups;
    try {
        const QString list = work.find(QString::fromLatin1(tables::kTtAusw));
        if (!list.isEmpty()) {
            const store::Table ausw = store::Table::load(list);
            for (int r = 0; r < ausw.recordCount(); ++r) groups << ausw.text(r, "gruppe").trimmed();
        }
        for (const BackupFile& f : backupSet(work)) {
            const QFileInfo fi(f.name);
            if (fi.suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) != 0) continue;
            // Without a group list, groups stays empty and no row 4 table is loaded.
            if (f.row == 4 && !groups.contains(fi.completeBaseName(), Qt::CaseInsensitive))
                continue;
            (void)store::Table::load(QDir(work.dir()).filePath(f.name));
        }
    } catch (const store::StoreError& e) {
        return e.message();
    }
    return {};
}

namespace {

// One step of the swap, kept so that undo can reverse it even when it stopped halfway: old file
// moved aside, new one not yet in place.
struct Placed {
    QString target;      // where the new file goes
    QString aside;       // where the old file of that name waits, or empty
    bool isNew = false;  // the new file is in place
};

// Puts the files back as they were; false when an old file could not return.
bool undo(const QList<Placed>& placed) {
    bool ok = true;
    for (auto it = placed.crbegin(); it != placed.crend(); ++it) {
        // The new file must go first, because the old one cannot be renamed onto an occupied name.
        // Having ok on the right makes each step run even after an earlier one failed.
        if (it->isNew) ok = QFile::remove(it->target) && ok;
        if (!it->aside.isEmpty()) ok = QFile::rename(it->aside, it->target) && ok;
    }
    return ok;
}

}  // namespace

QStringList copyBackupSet(const store::WorkFolder& work, const QString& target, const FileIo& io) {
    const std::vector<BackupFile> set = backupSet(work);
    const QDir targetDir(target);
    // Both temporary folders lie inside the target, so the swap needs only renames there and no
    // second copying of data. They are deleted on return, and after a successful swap the old
    // files go with them.
    QTemporaryDir staging(targetDir.filePath(QStringLiteral("__RUV_BACKUP_XXXXXX")));
    QTemporaryDir aside(targetDir.filePath(QStringLiteral("__RUV_ALT_XXXXXX")));
    if (!staging.isValid() || !aside.isValid()) {
        QStringList all;
        for (const BackupFile& f : set) all << f.name;
        return all;
    }
    // Every file complete in the staging folder first, all of them tried so that the message
    // names each one that failed.
    QStringList failed;
    for (const BackupFile& f : set) {
        try {
            io.copy(QDir(work.dir()).filePath(f.name), staging.filePath(f.name));
        } catch (const store::StoreError&) {
            failed << f.name;
        }
    }
    if (!failed.isEmpty()) return failed;

    // Then the swap: the old file of each name (in whatever case) steps aside, the new one
    // takes its place; a rename that fails puts everything back.
    const store::WorkFolder to = store::WorkFolder(target).listed();
    QList<Placed> placed;
    for (const BackupFile& f : set) {
        Placed p;
        const QString old = to.find(f.name);
        // An existing file keeps its path and spelling: a new "tt_alle.dbf" replaces "TT_ALLE.DBF"
        // under the latter name.
        p.target = old.isEmpty() ? targetDir.filePath(f.name) : old;
        if (!old.isEmpty()) {
            p.aside = aside.filePath(QFileInfo(old).fileName());
            if (!io.rename(old, p.aside)) {
                // If an old file could not return, the aside folder holds the only copy of it and
                // must outlive this call. The current entry is not in placed yet, as its own
                // rename changed nothing.
                if (!undo(placed)) aside.setAutoRemove(false);
                return {f.name};
            }
        }
        // Recorded before the second rename, so that a failure there also brings this entry's old
        // file back.
        placed << p;
        if (!io.rename(staging.filePath(f.name), p.target)) {
            if (!undo(placed)) aside.setAutoRemove(false);
            return {f.name};
        }
        // Set only after the rename succeeded; otherwise undo would try to remove a file that
        // never arrived.
        placed.last().isNew = true;
    }
    return {};
}

QString errorDiskText(const QString& fileText) {
    const QString base = QStringLiteral("Fehler beim kopieren auf ausgewählten Datenträger !");
    return fileText.isEmpty() ? base : base + QStringLiteral("   FILE: ") + fileText;
}

// Puts each name in quotes on its own line, indented by two spaces; an empty list gives an empty
// text.
QString failedFilesText(const QStringList& files) {
    QStringList quoted;
    for (const QString& f : files) quoted << QStringLiteral("  '") + f + u'\'';
    return quoted.join(u'\n');
}

}  // namespace shell
