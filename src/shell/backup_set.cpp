#include "shell/backup_set.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "platform/path_map.h"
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

bool FileIo::renameFile(const QString& from, const QString& to) {
    return QFile::rename(from, to);
}

bool FileIo::isWritableFolder(const QString& folder) {
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("ruv_probe_XXXXXX.tmp")));
    return probe.open();
}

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
        if (!root.endsWith(u'/')) root += u'/';
        if (f.startsWith(root, Qt::CaseInsensitive)) return true;
    }
    return false;
}

QStringList tableFamily(const QString& folder, const QString& table) {
    QStringList out;
    for (const QString& f : filesOf(folder)) {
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
    const auto familyIfTable = [&](const char* table, int row) {
        if (work.tableExists(QString::fromLatin1(table))) family(table, row);
    };
    family("tt_alle", 1);
    family("tt_ausw", 2);
    familyIfTable("ruv_def", 3);
    // The group game tables and their index files by the length of their names; the knock-out
    // program's own data file is not ours to save.
    for (const QString& f : filesOf(work.dir())) {
        if (f.size() <= 8 && !isZeitFile(f)) set.push_back({f, 4});
    }
    for (const char* t : {"spieler_ttr", "tournament", "ttr_tabelle"}) familyIfTable(t, 5);
    familyIfTable("Players", 6);
    for (const char* t : {"Top48", "Top48Spieler"}) familyIfTable(t, 7);
    for (const char* t : {"Top24_KO", "Top24Spieler"}) familyIfTable(t, 8);
    for (const char* t : {"KO_Hpt_Tro", "TLN_Haupt", "TLN_Trost"}) familyIfTable(t, 9);
    for (const char* t : {"Hpt_Tro_Tisch", "KO_Hpt8_Tro8", "TLN_Hpt8_Tro8"}) {
        const QString path = work.find(QString::fromLatin1(t) + QStringLiteral(".dbf"));
        if (!path.isEmpty()) set.push_back({QFileInfo(path).fileName(), 10});
    }
    return set;
}

QStringList copyBackupSet(const store::WorkFolder& work, const QString& target, const FileIo& io) {
    const store::WorkFolder to(target);
    QStringList failed;
    for (const BackupFile& f : backupSet(work)) {
        try {
            io.copy(QDir(work.dir()).filePath(f.name), to.path(f.name));
        } catch (const store::StoreError&) {
            failed << f.name;
        }
    }
    return failed;
}

QString errorDiskText(const QString& fileText) {
    const QString base = QStringLiteral("Fehler beim kopieren auf ausgewählten Datenträger !");
    return fileText.isEmpty() ? base : base + QStringLiteral("   FILE: ") + fileText;
}

QString failedFilesText(const QStringList& files) {
    QStringList quoted;
    for (const QString& f : files) quoted << QStringLiteral("  '") + f + u'\'';
    return quoted.join(u'\n');
}

}  // namespace shell
