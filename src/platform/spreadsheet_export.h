#pragma once

#include <QDate>
#include <QString>

#include "platform/excel_workbook.h"

// What the exported sheets share: where their files go, how they are saved and then shown to
// the operator in the desktop's spreadsheet program.
namespace platform {

// The export folder inside the working folder.
inline constexpr const char* kExportFolderName = "Excel";
// The path of fileName in <workDir>/Excel; the folder is made when it is missing.
QString exportPath(const QString& workDir, const QString& fileName);
// Every export is a workbook of its own: the path of fileName when no such file is there yet,
// else of "<name>_2.xlsx", "<name>_3.xlsx" ... whichever is free first. So a second export
// never writes over a sheet the spreadsheet program may still hold open.
QString freshExportPath(const QString& workDir, const QString& fileName);

// Where a sheet could not be written at all.
inline constexpr const char* kOpenFailedText =
    "Fehler beim öffne von EXCEL, oder kein EXCEL installiert !";
inline constexpr const char* kOpenFailedTitle = "INFO:";
inline constexpr const char* kSaveFailedTitle = "ACHTUNG:";

// For a file that was saved but that no program opened: first that it was saved and where, so
// that the operator can open it himself, then that no program opened it.
QString openFailedText(const QString& path);

// Saves the workbook and opens the file. When it cannot be saved the operator is told, naming the
// file, and an older file of that name stays as it was; when no program opens it the operator
// gets the open-failure text with the file's path under the given title, and the file stays. True
// when it was saved.
bool saveAndOpen(Workbook& book, const QString& path,
                 const QString& openFailedTitle = QString::fromLatin1(kOpenFailedTitle));

// Saves only; the failure is told as above. True when it was saved.
bool saveOrTell(Workbook& book, const QString& path);

// A date as the sheets' headers show it: day.month.year.
QString germanDate(const QDate& date);

}  // namespace platform
