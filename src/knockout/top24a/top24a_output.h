#pragma once

#include <QString>

#include "knockout/engine/tree.h"
#include "knockout/output/top_output.h"

// The output commands of the variant A window's command bar and slot menu for the sex on show
// ("H" or "D"): umpire sheets, printed draws, the HTML page and the spreadsheet. The sheets of a
// run are kept in memory, so that no other window's run can mix with them.
namespace knockout::top24a {

bool top24aBatchSheets(const output::TopOutputTables& tables, const QString& sex, bool barcodeOn);
bool top24aSingleSheet(const output::TopOutputTables& tables, const QString& sex,
                       engine::SlotName slot, bool barcodeOn);
bool top24aRemoveMark(const output::TopOutputTables& tables, const QString& sex,
                      engine::SlotName slot);
void ko24a_Drucken(const output::TopOutputTables& tables, const QString& sex);
// The HTML page's lines go by in the echo window over owner.
void top24aHtmlCommand(const output::TopOutputTables& tables, int ko80Teil,
                       const output::HtmlSaveChooser& chooser, QWidget* owner = nullptr);
void top24aExcelCommand(const output::TopOutputTables& tables, const QString& sex);

}  // namespace knockout::top24a
