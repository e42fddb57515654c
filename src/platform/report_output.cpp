/*
 * Sends a rendered document to a preview window or to a printer. Callers get the service from
 * reportOutput(), which looks up the installed one on each call and otherwise uses a Qt service
 * built on first need.
 */
#include "platform/report_output.h"

#include <QPrinter>
#include <memory>

#include "platform/preview_window.h"
#include "platform/report_printer.h"
#include "platform/swappable.h"
#include "platform/window_owner.h"

namespace platform {

void QtReportOutput::preview(const report::Document& doc, PreviewSize size, bool printerDialog) {
    std::unique_ptr<PreviewWindow> window;
    if (size == PreviewSize::Wide) {
        window = std::make_unique<Preview2_Form>(ownerWindow());
    } else {
        window = std::make_unique<PreviewForm>(ownerWindow());
    }
    // The document and the dialog setting must be in place before exec(), which returns only after
    // the window is closed.
    window->setDocument(doc);
    window->setPrinterDialog(printerDialog);
    window->exec();
}

bool QtReportOutput::print(const report::Document& doc, bool printerDialog) {
    // The printer object lasts for this one call.
    QPrinter printer(QPrinter::HighResolution);
    return report::printDocument(doc, printer, printerDialog, ownerWindow());
}

namespace {
Swappable<ReportOutput*> installed;
}

ReportOutput& reportOutput() {
    if (installed.installed()) return *installed.installed();
    static QtReportOutput qt;
    return qt;
}

ReportOutput* installReportOutput(ReportOutput* service) {
    return installed.install(service);
}

}  // namespace platform
