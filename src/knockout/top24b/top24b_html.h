#pragma once

#include <QByteArray>
#include <QString>

#include "platform/outcome.h"
#include "store/dbf_table.h"

class QWidget;

// The HTML page of the draws of one sex of Top24 variant B: the main draw with the places 1-8
// decided beside it, then the consolation draw with places 9-16.
namespace knockout::top24b {

// title: "männlich" or "weiblich"; sex: "H" or "D". An empty bracket table gives the page head
// only. The tables are only read.
QByteArray top24bHtmlBytes(const store::Table& bracket, const store::Table* players,
                           const QString& title, const QString& sex);

// The file the HTML button proposes: "Top24__" and "männlich" or "weiblich".
QString top24bSexWord(int ko48Teil);
QString top24bHtmlDefaultName(int ko48Teil);

// Writes the page to the path (cleaned as the save dialog's choice is); the outcome carries
// what the operator is told. An empty bracket table writes the head only and tells nothing. With
// an owner the lines go by in the echo window "HTML CODE" over it.
platform::Outcome Top24_KO_html(const QString& path, const store::Table& bracket,
                                const store::Table* players, const QString& title,
                                const QString& sex, QWidget* echoOwner = nullptr);

}  // namespace knockout::top24b
