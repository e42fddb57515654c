#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "knockout/output/umpire_sheets.h"
#include "platform/report_layout.h"
#include "store/dbf_table.h"
#include "store/store_error.h"
#include "store/work_folder.h"

// The steps the umpire-sheet commands of every knock-out window share: the preview of the sheet
// table, the question whether to mark the pairs printed, and the marks saved.
namespace knockout::output {

// The sheet table's rows in the label layout, in the narrow preview.
void previewSheetTable(const store::Table& sheets, const platform::report::Layout& layout);

// Yes or No under the title "Markierung der Spielpaarung:"; true for Yes.
bool askToMarkPrinted(const QString& question);

// The marks into the bracket table, saved when one was written; true then.
bool markPrintedAndSave(store::Table& bracket, const std::vector<UmpireSheet>& sheets);

// A table that cannot be read or written, told with the stop icon.
void tellStoreFailure(const store::StoreError& e);

// The sheet layout of the main/consolation windows: by the winning games, with the codes when
// the scanner is on.
platform::report::Layout mainConsolationSlipLayout(bool barcodeOn, bool satz4);
// The sheet buffer "Top24Zettel" of the working folder anew with these rows, saved.
store::Table writeTop24Zettel(const store::WorkFolder& work,
                              const std::vector<UmpireSheet>& sheets);

// The batch of a main/consolation window: the sheets that make gives written to the sheet
// buffer, previewed and offered for marking; "Keine Schiedsrichter-Zettel !!" when there is
// none. A store failure, make's included, is told. True when marks were saved.
bool runMainConsolationBatch(const store::WorkFolder& work, store::Table& bracket,
                             const std::function<std::vector<UmpireSheet>()>& make, bool barcodeOn,
                             bool satz4);
// The single sheet the same way: previewed, and a ready, unmarked pair offered for marking.
bool runMainConsolationSingle(const store::WorkFolder& work, store::Table& bracket,
                              const std::function<std::optional<SingleSheet>()>& make,
                              bool barcodeOn, bool satz4);
// "Markierung entfernen": the mark of the slot's pair removed and the table saved, a failure
// told. True when there was a mark.
bool removeMarkAndSave(store::Table& bracket, const engine::PartitionRef& part,
                       engine::SlotName slot);

}  // namespace knockout::output
