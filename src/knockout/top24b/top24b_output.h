#pragma once

#include <QString>

#include "knockout/engine/tree.h"
#include "knockout/output/top_output.h"

// The output commands of the Top24 variant B window's command bar and slot menu for the sex on
// show ("H" or "D"): umpire sheets, printed draws, the HTML page and the spreadsheet. The sheets
// carry no barcode and go into the sheet buffer `Top24Zettel`, which holds the last run only.
namespace knockout::top24b {

using Top24bTables = output::TopOutputTables;
using output::HtmlSaveChooser;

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

// "HTML erzeugen": the page of the shown sex into the file the operator chooses, its lines going
// by in the echo window over owner.
void top24bHtmlCommand(const Top24bTables& tables, int ko48Teil, const HtmlSaveChooser& chooser,
                       QWidget* owner = nullptr);
// "Excel erzeugen": the spreadsheet of the shown sex, opened with the desktop's program.
void top24bExcelCommand(const Top24bTables& tables, int ko48Teil);

}  // namespace knockout::top24b
