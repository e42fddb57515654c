/*
 * Deletes temporary files by fixed name patterns, one list for leaving the main menu and one for
 * shutdown; both go through deleteMatching(), which lets the working folder find the names and
 * removes the files one by one, going on past failures.
 */
#include "shell/work_files.h"

#include <QDir>
#include <QFile>

namespace shell {
namespace {

bool deleteMatching(const store::WorkFolder& folder, const QStringList& patterns) {
    const QDir dir(folder.dir());
    bool allGone = true;
    for (const QString& pattern : patterns) {
        for (const QString& name : folder.match(pattern)) {
            // remove() stands left of && so that it runs even after an earlier failure; the other
            // way round, the first locked file would end the deleting.
            allGone = QFile::remove(dir.filePath(name)) && allGone;
        }
    }
    return allGone;
}

}  // namespace

QStringList menuWorkFilePatterns() {
    return {
        QStringLiteral("tmp_Filter1.dbf"),   QStringLiteral("temp_cal.dbf"),
        QStringLiteral("temp_cal.cdx"),      QStringLiteral("Platz.IDX"),
        QStringLiteral("ak_Vergleich.BAK"),  QStringLiteral("curTeiln1.DBF"),
        QStringLiteral("curTeiln1.CDX"),     QStringLiteral("curTeiln2.DBF"),
        QStringLiteral("curTeiln2.CDX"),     QStringLiteral("curTeiln3.DBF"),
        QStringLiteral("curTeiln3.CDX"),     QStringLiteral("KO_E_?.DBF"),
        QStringLiteral("TLN_E_?.CDX"),       QStringLiteral("Internal_ttr.ndx"),
        QStringLiteral("tmp__akv.cdx"),      QStringLiteral("ko_Teiln_Copy.dbf"),
        QStringLiteral("ko_Teiln_Copy.CDX"), QStringLiteral("ko_DiszECpy.dbf"),
        QStringLiteral("Teil_name.idx"),
    };
}

// The pattern ruv___zyx.* takes in kMigrationTmp, the temporary copy that a table migration works
// with.
QStringList appQuitFilePatterns() {
    return {
        QStringLiteral("temp_sys.*"),    QStringLiteral("temp_cal.dbf"),
        QStringLiteral("tmp_report.*"),  QStringLiteral("ruv___zyx.*"),
        QStringLiteral("teil_name.idx"), QStringLiteral("curTeiln.*"),
    };
}

bool deleteMenuWorkFiles(const store::WorkFolder& folder) {
    return deleteMatching(folder, menuWorkFilePatterns());
}

bool deleteAppQuitFiles(const store::WorkFolder& folder) {
    return deleteMatching(folder, appQuitFilePatterns());
}

}  // namespace shell
