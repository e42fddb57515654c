#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/outcome.h"

class QWidget;

// Where a knock-out HTML page goes and how its writing ends for the operator.
namespace knockout::output {

// The chosen path with its file name in lower case and every blank, "/" and ":" of the file
// name as "_"; the folder stays as chosen.
QString cleanHtmlSavePath(const QString& chosenPath);

// Writes the page in one go, replacing a file there only when the new one is complete. The
// outcome tells the operator: "E R L E D I G T  !!" with the title and the path when it was
// written, the path and why when it was not. With an owner, the small window "HTML CODE" over it
// shows the page's lines while the file is written; it is gone again before the outcome is told.
platform::Outcome writeHtmlFile(const QString& path, const QByteArray& bytes, const QString& title,
                                QWidget* echoOwner = nullptr);

// The lines of a page as the echo window shows them: every item that the page writes after its
// CR LF.
QStringList htmlLines(const QByteArray& bytes);

QString htmlDoneText(const QString& title, const QString& path);

}  // namespace knockout::output
