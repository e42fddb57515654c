#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "knockout/engine/tree.h"
#include "knockout/output/output_profile.h"
#include "knockout/output/umpire_sheets.h"
#include "platform/excel_workbook.h"
#include "platform/outcome.h"
#include "platform/report_document.h"
#include "platform/report_layout.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

class QWidget;

// The output commands of a knock-out window, worked on its system's profile: the umpire sheets,
// the printed draws, the HTML page and the spreadsheet of what the window shows. Each returns
// what is to be previewed, asked and told; the window shows it (knockout/common/output_steps.h).
// A table that cannot be read or written is told as a failure, never thrown.
namespace knockout::output {

struct OutputTables {
    store::WorkFolder work;
    store::Table* bracket = nullptr;        // the window's open bracket table; null: not open
    const store::Table* players = nullptr;  // its open player list; null: read from the folder
};

// A run of umpire sheets made ready: the sheet table written, the pages to preview and the
// question after them whether the pairs are to be marked printed.
struct SheetRun {
    platform::Outcome outcome{false, {}};  // not done: nothing to preview, the messages say why
    std::vector<UmpireSheet> sheets;
    std::optional<platform::report::Document> pages;
    QString question;  // empty: nothing is asked (a reprint)
};

// "Schiri - Zettel": every ready, unmarked pair of the partitions of a batch.
SheetRun batchSheetRun(const OutputTables& tables, const OutputProfile& profile, const Shown& shown,
                       bool barcodeOn, bool satz4 = false);
// "Direkt drucken": the pair the slot plays in, ready or called; a ready, unmarked pair is then
// offered for marking.
SheetRun singleSheetRun(const OutputTables& tables, const OutputProfile& profile,
                        const Shown& shown, engine::SlotName slot, bool barcodeOn,
                        bool satz4 = false);
// The run's pairs marked printed and the bracket table saved; done when a mark was written.
platform::Outcome markSheetsPrinted(store::Table& bracket, const SheetRun& run);
// "Markierung entfernen": done when there was a mark; the table saved.
platform::Outcome removeSheetMark(const OutputTables& tables, const OutputProfile& profile,
                                  const Shown& shown, engine::SlotName slot);

// The label layout of the sheets: by the winning games, with the codes or without.
platform::report::Layout sheetLayout(bool withCodes, bool satz4);

// "KO-Felder drucken": the pages, one preview after the other.
struct PrintRun {
    platform::Outcome outcome;
    std::vector<platform::report::Document> pages;
};
PrintRun printRun(const OutputTables& tables, const OutputProfile& profile, const Shown& shown);

// The save dialog of the HTML button: gets the proposed path, returns the chosen one (empty:
// cancelled).
using HtmlSaveChooser = std::function<QString(const QString& proposedPath)>;
// "HTML": the file proposed in the working folder, and the page written to the chosen one.
QString proposedHtmlPath(const OutputTables& tables, const OutputProfile& profile,
                         const Shown& shown);
platform::Outcome writeHtmlPage(const OutputTables& tables, const OutputProfile& profile,
                                const Shown& shown, const QString& chosenPath,
                                QWidget* echoOwner = nullptr);

// "Excel": the workbook filled, to be saved under the path in the export folder and opened
// with the desktop's spreadsheet program; no book when there is nothing to write.
struct WorkbookRun {
    platform::Outcome outcome;
    std::optional<platform::Workbook> book;
    QString path;
};
WorkbookRun workbookRun(const OutputTables& tables, const OutputProfile& profile,
                        const Shown& shown);

}  // namespace knockout::output
