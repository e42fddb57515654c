#include "knockout/output/sheet_run.h"

#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"

namespace knockout::output {

void previewSheetTable(const store::Table& sheets, const platform::report::Layout& layout) {
    platform::reportOutput().preview(
        platform::report::render(layout, platform::report::TableRows(sheets)),
        platform::PreviewSize::Narrow);
}

bool askToMarkPrinted(const QString& question) {
    return platform::messages().ask(question, QStringLiteral("Markierung der Spielpaarung:"),
                                    platform::Icon::Question,
                                    platform::Buttons::YesNo) == platform::Answer::Yes;
}

bool markPrintedAndSave(store::Table& bracket, const std::vector<UmpireSheet>& sheets) {
    if (!markPrinted(bracket, sheets)) return false;
    bracket.save();
    return true;
}

void tellStoreFailure(const store::StoreError& e) {
    platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
}

}  // namespace knockout::output
