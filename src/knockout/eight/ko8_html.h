#pragma once

#include <QByteArray>
#include <QString>

#include "platform/outcome.h"
#include "store/dbf_table.h"

class QWidget;

// The HTML page of one eight-player discipline: the main draw, then the consolation draw, each
// under its own title with its draw of eight and the placement matches for places 3/4, 5-8 and
// 7/8.
namespace knockout::eight {

// The name the HTML button proposes: "KO__" and the trimmed discipline caption.
QString ko8HtmlDefaultName(const QString& caption);

// players: the discipline's players as a player list (disciplinePlayerList); may be null. A
// discipline the table does not hold gives the page head and end only. The tables are only read.
QByteArray ko8HtmlBytes(const store::Table& bracket, const store::Table* players, int d0,
                        const QString& pageTitle);

// Writes the page to the path (cleaned as the save dialog's choice is), replacing a file there;
// the outcome carries what the operator is told, a failure included. With an owner the lines go
// by in the echo window "HTML CODE" over it.
platform::Outcome Hpt8_Tro8_html(const QString& path, const store::Table& bracket,
                                 const store::Table* players, int d0, const QString& pageTitle,
                                 QWidget* echoOwner = nullptr);

}  // namespace knockout::eight
