/*
 * Stores a copy of each document in call order, so later changes to the caller's document do not
 * show.
 */
#include "platform/recording_report_output.h"

namespace platform {

void RecordingReportOutput::preview(const report::Document& doc, PreviewSize size,
                                    bool printerDialog) {
    outputs_.push_back({Output::Kind::Preview, doc, size, printerDialog});
}

bool RecordingReportOutput::print(const report::Document& doc, bool printerDialog) {
    // Printing has no window size; Narrow merely fills the field.
    outputs_.push_back({Output::Kind::Print, doc, PreviewSize::Narrow, printerDialog});
    return printSucceeds_;
}

}  // namespace platform
