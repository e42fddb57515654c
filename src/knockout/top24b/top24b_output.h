#pragma once

#include <QString>
#include <functional>

#include "knockout/engine/tree.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The output commands of the Top24 variant B window's command bar and slot menu: umpire
// sheets, printed draws, the HTML page and the spreadsheet of the shown sex. Each previews, asks
// and tells through the program's report output and message service; the window repaints
// afterwards.
namespace knockout::top24b {

struct Top24bTables {
    store::WorkFolder work;
    store::Table* bracket = nullptr;        // the window's open Top24_KO; null: not open
    const store::Table* players = nullptr;  // its open Top24Spieler; null: read from the folder
};

// The shown sex: "H" while ko_48_teil is 0, else "D".
QString top24bSex(int ko48Teil);

// "Schiri - Zettel": the sheets of every ready, unmarked pair of the sex in one preview, then
// the question whether to mark them printed. True when marks were written into Top24_KO (saved).
bool schiri_zettel(const Top24bTables& tables, const QString& sex);
// "Direkt drucken": the sheet of the pair the slot plays in; a ready, unmarked pair is then
// offered for marking.
bool schiri_z_einzel(const Top24bTables& tables, const QString& sex, engine::SlotName slot);
// "Markierung entfernen".
bool schi_m_entf_e(const Top24bTables& tables, const QString& sex, engine::SlotName slot);

// "KO-Felder drucken": the two draw pages of the sex, one preview after the other.
void ko24_Drucken(const Top24bTables& tables, const QString& sex);

// The save dialog of the HTML button: gets the proposed path, returns the chosen one (empty:
// cancelled).
using HtmlSaveChooser = std::function<QString(const QString& proposedPath)>;

// "HTML erzeugen": the page of the shown sex into the file the operator chooses.
void top24bHtmlCommand(const Top24bTables& tables, int ko48Teil, const HtmlSaveChooser& chooser);
// "Excel erzeugen": the spreadsheet of the shown sex, opened with the desktop's program.
void top24bExcelCommand(const Top24bTables& tables, int ko48Teil);

}  // namespace knockout::top24b
