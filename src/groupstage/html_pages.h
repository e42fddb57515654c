#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The HTML pages of chosen groups for publishing: standings, game list with standings, cross
// table, and cross table with standings. Windows-1252 without a character-set declaration, each
// line preceded by CR LF.
namespace groupstage {

enum class HtmlKind {
    Platzierung,        // Cmd_Platz
    Liste,              // Cmd_Liste
    Tabelle,            // Cmd_Tabelle
    TabellePlatzierung  // Command1
};

struct HtmlGroup {
    QString code;
    int seats = 0;  // gr_sys, the size of the cross table
};

// "ruv_platzierung.html" and the like.
QString htmlDefaultFileName(HtmlKind kind);
// The writer's line of the completion message.
QString htmlCompletionText(HtmlKind kind);
// "E R L E D I G T  !!", the completion text and the path.
QString htmlDoneMessage(HtmlKind kind, const QString& path);

// The tournament name of the block headings from f_vari_g, trimmed; empty without the row.
QString turnierName(const store::Table& settings);

// Evaluates every chosen group anew, in the given order; a group without a tt_ausw row keeps
// its standings as they are. Returns the evaluations' messages for the operator, in order.
std::vector<platform::Message> evaluateHtmlGroups(const store::WorkFolder& work,
                                                  const std::vector<HtmlGroup>& groups);

// The page text, one block per group in the given order.
QString htmlPageText(const store::WorkFolder& work, HtmlKind kind,
                     const std::vector<HtmlGroup>& groups, const QString& turnierName);
QByteArray htmlPageBytes(const store::WorkFolder& work, HtmlKind kind,
                         const std::vector<HtmlGroup>& groups, const QString& turnierName);

// The path a chosen file name is written to: the file name in lower case, the folder as chosen.
QString htmlSavePath(const QString& chosenPath);

// Writes the page to the path (replacing a file there); false when it cannot be written.
bool writeHtmlPage(const QString& path, const QByteArray& bytes);

// Opens the written page in the desktop's browser (switched off under test).
bool previewHtmlPage(const QString& path);

// "&", "<" and ">" of a value from the tables as entities, so that a name cannot break or
// change the page.
QString htmlEscaped(const QString& value);

}  // namespace groupstage
