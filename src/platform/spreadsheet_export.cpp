/*
 * Turns a file name into a path in the export folder, writes a workbook there and hands the saved
 * file to the desktop. A caller takes its path from exportPath or freshExportPath and passes it
 * with the workbook to saveAndOpen, or to saveOrTell when nothing is to be opened. The bool that
 * comes back speaks of the save alone: a file that no program opened still counts as true.
 */
#include "platform/spreadsheet_export.h"

#include <QDir>
#include <QFileInfo>

#include "platform/document_opener.h"
#include "platform/messages.h"
#include "store/work_folder.h"

namespace platform {

QString exportPath(const QString& workDir, const QString& fileName) {
    // Names in the working folder are found without regard to case.
    const QString folder = store::WorkFolder(workDir).path(QString::fromLatin1(kExportFolderName));
    // A folder that cannot be made shows up as a failed save naming the file.
    QDir().mkpath(folder);
    return store::WorkFolder(folder).path(fileName);
}

QString freshExportPath(const QString& workDir, const QString& fileName) {
    const QString first = exportPath(workDir, fileName);
    if (!QFileInfo::exists(first)) return first;
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName();
    // suffix() comes without its dot, so it is put back here. Only the last dot splits the name:
    // "a.b.xlsx" is followed by "a.b_2.xlsx".
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = exportPath(workDir, base + QStringLiteral("_%1").arg(n) + suffix);
        // Nothing is created here, so two calls without a save between them give the same path.
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

bool saveOrTell(Workbook& book, const QString& path) {
    if (book.saveAs(path)) return true;
    messages().tell(book.errorText(), QString::fromLatin1(kSaveFailedTitle), Icon::Stop);
    return false;
}

QString openFailedText(const QString& path) {
    return QStringLiteral("Die Datei ist gespeichert:\n") + QDir::toNativeSeparators(path) +
           QStringLiteral("\n\nKein Programm auf diesem Rechner konnte sie öffnen.");
}

bool saveAndOpen(Workbook& book, const QString& path, const QString& openFailedTitle) {
    if (!saveOrTell(book, path)) return false;
    if (!documentOpener().open(path)) messages().tell(openFailedText(path), openFailedTitle);
    return true;
}

QString germanDate(const QDate& date) {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

}  // namespace platform
