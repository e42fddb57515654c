#pragma once

#include <QByteArray>
#include <QString>

#include "platform/outcome.h"

// Where a knock-out HTML page goes and how its writing ends for the operator.
namespace knockout::output {

// The chosen path with its file name in lower case and every blank, "/" and ":" of the file
// name as "_"; the folder stays as chosen.
QString cleanHtmlSavePath(const QString& chosenPath);

// Writes the page in one go, replacing a file there only when the new one is complete. The
// outcome tells the operator: "E R L E D I G T  !!" with the title and the path when it was
// written, the path and why when it was not.
platform::Outcome writeHtmlFile(const QString& path, const QByteArray& bytes, const QString& title);

// writeHtmlFile on the cleaned path; a page of the head only (its table has no rows) tells
// nothing but a failure.
platform::Outcome writeDrawsPage(const QString& chosenPath, const QByteArray& bytes,
                                 const QString& title, bool headOnly);

QString htmlDoneText(const QString& title, const QString& path);

}  // namespace knockout::output
