#pragma once

#include "platform/report_document.h"

// Where a screen sends a rendered report: into a preview window, from which the operator
// prints, or straight to the printer. Screens reach it only through reportOutput(), so that
// tests can put a recorder in place (recording_report_output.h) and never wait for a window.
namespace platform {

enum class PreviewSize {
    Narrow,  // PreviewForm
    Wide,    // Preview2_Form
};

class ReportOutput {
  public:
    virtual ~ReportOutput() = default;
    // Shows the document in a preview window of that size and returns when the operator has
    // closed it. printerDialog: printing from the preview shows the printer dialog first.
    virtual void preview(const report::Document& doc, PreviewSize size = PreviewSize::Narrow,
                         bool printerDialog = false) = 0;
    // Prints at once on the default printer, or after the printer dialog; false when the
    // dialog was cancelled or printing failed.
    virtual bool print(const report::Document& doc, bool printerDialog = false) = 0;
};

// The preview windows and the system's printers.
class QtReportOutput : public ReportOutput {
  public:
    void preview(const report::Document& doc, PreviewSize size, bool printerDialog) override;
    bool print(const report::Document& doc, bool printerDialog) override;
};

ReportOutput& reportOutput();
// Puts a service in place (nullptr: the Qt one again) and returns the one before. The caller
// keeps ownership.
ReportOutput* installReportOutput(ReportOutput* service);

}  // namespace platform
