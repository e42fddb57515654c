#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "knockout/engine/partition.h"
#include "knockout/output/umpire_sheets.h"
#include "platform/outcome.h"
#include "platform/report_document.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

class QWidget;

// The output commands of a TOP window's command bar and slot menu: umpire sheets, printed
// draws, the HTML page and the spreadsheet. Each previews, asks and tells through the program's
// report output and message service; the window pauses its scanner around them and repaints
// afterwards. Store failures are told, never thrown.
namespace knockout::output {

struct TopOutputTables {
    store::WorkFolder work;
    store::Table* bracket = nullptr;        // the window's open draw table; null: not open
    const store::Table* players = nullptr;  // its open player list; null: read from the folder
};

struct TopOutputSystem {
    const engine::SystemLayout* layout = nullptr;
    QString playersTable;  // the player list's table name
    // The table the sheets of a run are written to, holding only the last run; empty: they are
    // kept in memory for the preview.
    QString sheetTable;
    const store::Layout* sheetRecord = nullptr;
    std::function<SheetSystem(const engine::PartitionRef&)> sheets;
};

// "Schiri - Zettel": the sheets of every ready, unmarked pair of the partition in one preview,
// then the question whether to mark them printed. True when marks were written (saved).
bool topBatchSheets(const TopOutputTables& tables, const TopOutputSystem& system,
                    const QString& partKey, bool barcodeOn);
// "Direkt drucken": the sheet of the pair the slot plays in; a ready, unmarked pair is then
// offered for marking.
bool topSingleSheet(const TopOutputTables& tables, const TopOutputSystem& system,
                    const QString& partKey, engine::SlotName slot, bool barcodeOn);
// "Markierung entfernen".
bool topRemoveMark(const TopOutputTables& tables, const TopOutputSystem& system,
                   const QString& partKey, engine::SlotName slot);

// The bracket with the player list the commands read: the window's, else the file.
using TopDocuments = std::function<std::vector<platform::report::Document>(
    const store::Table& bracket, const store::Table* players)>;
// "KO-Felder drucken": the pages one preview after the other.
void topPrintDraws(const TopOutputTables& tables, const TopOutputSystem& system,
                   const TopDocuments& documents);

// The save dialog of the HTML button: gets the proposed path, returns the chosen one (empty:
// cancelled).
using HtmlSaveChooser = std::function<QString(const QString& proposedPath)>;
HtmlSaveChooser htmlSaveDialog();

using TopHtmlWriter = std::function<platform::Outcome(
    const QString& path, const store::Table& bracket, const store::Table* players)>;
// "HTML": the page into the file the operator chooses, proposed under defaultName in the
// working folder.
void topHtmlCommand(const TopOutputTables& tables, const TopOutputSystem& system,
                    const QString& defaultName, const HtmlSaveChooser& chooser,
                    const TopHtmlWriter& write);

using TopExcelWriter =
    std::function<void(const store::Table& bracket, const store::Table* players)>;
// "Excel": the spreadsheet, opened with the desktop's program.
void topExcelCommand(const TopOutputTables& tables, const TopOutputSystem& system,
                     const TopExcelWriter& write);

}  // namespace knockout::output
