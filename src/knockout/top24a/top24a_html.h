#pragma once

#include <QByteArray>
#include <QString>

#include "platform/outcome.h"
#include "store/dbf_table.h"

class QWidget;

// The HTML page of all draws of one sex of variant A, places 1-24.
namespace knockout::top24a {

// title: "männlich" or "weiblich"; sex: "H" or "D". An empty bracket table gives the page head
// only. The tables are only read.
QByteArray top24aHtmlBytes(const store::Table& bracket, const store::Table* players,
                           const QString& title, const QString& sex);

// "männlich" while the men are shown (offset 0), "weiblich" while the women are (offset 64).
QString top24aSexWord(int ko80Teil);
// The file the HTML button proposes: "Top24__" and the sex word.
QString top24aHtmlDefaultName(int ko80Teil);

// Writes the page to the path (cleaned as the save dialog's choice is); the outcome carries what
// the operator is told. An empty bracket table writes the head only and tells nothing. With an
// owner the lines go by in the echo window "HTML CODE" over it.
platform::Outcome top24a_html(const QString& path, const store::Table& bracket,
                              const store::Table* players, const QString& title, const QString& sex,
                              QWidget* echoOwner = nullptr);

}  // namespace knockout::top24a
