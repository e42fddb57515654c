/*
 * Turns finished output runs into what the operator sees: messages first, then previews, a
 * question or an opened workbook. The output layer computes pages and paths, and the functions
 * here only show them and pass the operator's answer back to it. No state is kept between calls.
 */
#include "knockout/common/output_steps.h"

#include <QFileDialog>

#include "platform/messages.h"
#include "platform/report_output.h"
#include "platform/spreadsheet_export.h"
#include "platform/window_owner.h"

namespace knockout {

// The messages are shown even when the run failed, so the operator learns the reason before the
// early return. False covers failure, a run without a question, a missing table and an answer
// other than Yes alike.
bool showSheetRun(const output::SheetRun& run, store::Table* bracket) {
    platform::show(run.outcome.messages);
    if (!run.outcome.done || !run.pages) return false;
    // The preview comes before the question, so the operator has seen the sheets before deciding
    // whether the pairs are marked.
    platform::reportOutput().preview(*run.pages, platform::PreviewSize::Narrow);
    if (run.question.isEmpty() || !bracket) return false;
    if (platform::messages().ask(run.question, QStringLiteral("Markierung der Spielpaarung:"),
                                 platform::Icon::Question,
                                 platform::Buttons::YesNo) != platform::Answer::Yes)
        return false;
    return platform::show(output::markSheetsPrinted(*bracket, run));
}

void showPrintRun(const output::PrintRun& run) {
    platform::show(run.outcome.messages);
    for (const auto& doc : run.pages)
        platform::reportOutput().preview(doc, platform::PreviewSize::Narrow);
}

void htmlCommand(const output::OutputTables& tables, const output::OutputProfile& profile,
                 const output::Shown& shown, const output::HtmlSaveChooser& chooser,
                 QWidget* echoOwner) {
    // Checked before the chooser runs, so no dialog opens when there is no bracket to write.
    if (!tables.bracket) return;
    const QString chosen = chooser(output::proposedHtmlPath(tables, profile, shown));
    if (chosen.isEmpty()) return;
    platform::show(output::writeHtmlPage(tables, profile, shown, chosen, echoOwner));
}

void workbookCommand(const output::OutputTables& tables, const output::OutputProfile& profile,
                     const output::Shown& shown) {
    output::WorkbookRun run = output::workbookRun(tables, profile, shown);
    platform::show(run.outcome.messages);
    if (run.book) platform::saveAndOpen(*run.book, run.path);
}

output::HtmlSaveChooser htmlSaveDialog() {
    // The lambda captures nothing, so the returned chooser can be kept and called at any later
    // time.
    return [](const QString& proposed) {
        QFileDialog dialog(platform::ownerWindow(), QStringLiteral("Dateiname:"), proposed,
                           QStringLiteral("HTML (*.html *.htm)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets "html" appended.
        dialog.setDefaultSuffix(QStringLiteral("html"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

}  // namespace knockout
