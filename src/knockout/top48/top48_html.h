#pragma once

#include <QByteArray>
#include <QString>

#include "platform/outcome.h"
#include "store/dbf_table.h"

class QWidget;

// The HTML page of all draws of one sex, places 1-24 and then 25-48.
namespace knockout::top48 {

// title: "männlich" or "weiblich"; mhd: "H" or "D". An empty bracket table gives the page head
// only. The tables are only read.
QByteArray top48HtmlBytes(const store::Table& bracket, const store::Table* players,
                          const QString& title, const QString& mhd);

// The file the HTML button proposes: "Top48__" and "männlich" or "weiblich".
QString top48HtmlDefaultName(int ko80Teil);
QString top48SexWord(int ko80Teil);

// Writes the page to the path (cleaned as the save dialog's choice is); the outcome carries what
// the operator is told. An empty bracket table writes the head only and tells nothing. With an
// owner the lines go by in the echo window "HTML CODE" over it.
platform::Outcome top48_html(const QString& path, const store::Table& bracket,
                             const store::Table* players, const QString& title, const QString& mhd,
                             QWidget* echoOwner = nullptr);

}  // namespace knockout::top48
