#pragma once

#include "knockout/output/output_commands.h"

class QWidget;

// What every knock-out window does with its output commands' results: previews the pages, asks
// and tells through the program's report output and message service. The window pauses its
// scanner around them and repaints afterwards.
namespace knockout {

// The sheets previewed, then the question; on Yes the pairs are marked printed. True when marks
// were saved.
bool showSheetRun(const output::SheetRun& run, store::Table* bracket);
// The pages one preview after the other, or why there are none.
void showPrintRun(const output::PrintRun& run);
// The save dialog over the proposed file, then the page into the chosen one; nothing when
// cancelled or when the bracket table is not open.
void htmlCommand(const output::OutputTables& tables, const output::OutputProfile& profile,
                 const output::Shown& shown, const output::HtmlSaveChooser& chooser,
                 QWidget* echoOwner);
// The workbook saved and opened with the desktop's spreadsheet program.
void workbookCommand(const output::OutputTables& tables, const output::OutputProfile& profile,
                     const output::Shown& shown);

// The program's save dialog for the HTML page: "Dateiname:", HTML files.
output::HtmlSaveChooser htmlSaveDialog();

}  // namespace knockout
