#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include "platform/outcome.h"
#include "store/dbf_table.h"

class QWidget;

// The HTML page of one draw of a sixteen-player discipline: the bracket for places 1+2, the
// pairs and four-player draws of the other places, the losers' bracket for places 9+10.
namespace knockout::sixteen {

// "Hauptrunde" or "Trostrunde".
QString ko16DrawWord(QChar d1);
// The name the HTML button proposes: "KO__", the trimmed heading, "__" and the draw word.
QString ko16HtmlDefaultName(const QString& heading, QChar d1);

// players: the draw's players of the discipline as a player list (disciplinePlayerList); may be
// null. A discipline without rows of that draw gives the page head and end only. The tables are
// only read.
QByteArray ko16HtmlBytes(const store::Table& bracket, const store::Table* players, QChar d1, int d0,
                         const QString& heading);

// Writes the page to the path (cleaned as the save dialog's choice is); the outcome carries what
// the operator is told, a failure included. With an owner the lines go by in the echo window
// "HTML CODE" over it.
platform::Outcome ko16_html(const QString& path, const store::Table& bracket,
                            const store::Table* players, QChar d1, int d0, const QString& heading,
                            QWidget* echoOwner = nullptr);

}  // namespace knockout::sixteen
