#pragma once

#include <QString>
#include "knockout/engine/tree.h"
#include "knockout/output/top_output.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

// The output commands of the Top48 window's command bar and slot menu: umpire sheets, printed
// draws, the HTML page and the spreadsheet. Each previews, asks and tells through the program's
// report output and message service; the window pauses its scanner around them and repaints
// afterwards.
namespace knockout::top48 {

using Top48Tables = output::TopOutputTables;

// The part shown: "H/ob", "H/un", "D/ob" or "D/un".
QString top48PartKey(int sexOption, int halfOption);

// "Schiri - Zettel": the sheets of every ready, unmarked pair of the part in one preview, then
// the question whether to mark them printed. True when marks were written into Top48 (saved).
bool schiri_zettel(const Top48Tables& tables, const QString& partKey, bool barcodeOn);
// "Direkt drucken": the sheet of the pair the slot plays in; a ready, unmarked pair is then
// offered for marking.
bool schiri_z_einzel(const Top48Tables& tables, const QString& partKey, engine::SlotName slot,
                     bool barcodeOn);
// "Markierung entfernen".
bool schi_m_entf_e(const Top48Tables& tables, const QString& partKey, engine::SlotName slot);

// "KO-Felder drucken": the three draw pages of the half, one preview after the other.
void ko48_drucken(const Top48Tables& tables, const QString& md1, const QString& md2);

using output::HtmlSaveChooser;
using output::htmlSaveDialog;

// "HTML": the page of the shown sex into the file the operator chooses, its lines going by in
// the echo window over owner.
void top48HtmlCommand(const Top48Tables& tables, int ko80Teil, const QString& mhd,
                      const HtmlSaveChooser& chooser, QWidget* owner = nullptr);
// "Excel": the spreadsheet of the shown sex, opened with the desktop's program.
void top48ExcelCommand(const Top48Tables& tables, const QString& mhd);

}  // namespace knockout::top48
