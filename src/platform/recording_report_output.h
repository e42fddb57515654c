#pragma once

#include <vector>

#include "platform/report_output.h"

namespace platform {

// Test double of the report output: keeps every document sent to the preview or the printer
// and returns at once. Printing succeeds unless told otherwise.
class RecordingReportOutput : public ReportOutput {
  public:
    struct Output {
        enum class Kind { Preview, Print };
        Kind kind;
        report::Document document;
        PreviewSize size;  // previews
        bool printerDialog;
    };

    void preview(const report::Document& doc, PreviewSize size, bool printerDialog) override;
    bool print(const report::Document& doc, bool printerDialog) override;

    void setPrintSucceeds(bool ok) { printSucceeds_ = ok; }
    const std::vector<Output>& outputs() const { return outputs_; }
    int count() const { return static_cast<int>(outputs_.size()); }
    const Output& last() const { return outputs_.back(); }  // only when count() > 0
    void clear() { outputs_.clear(); }

  private:
    std::vector<Output> outputs_;
    bool printSucceeds_ = true;
};

// Installs a fresh RecordingReportOutput for its lifetime and puts the previous one back.
class ScopedReportOutput {
  public:
    ScopedReportOutput() : previous_(installReportOutput(&recorder_)) {}
    ~ScopedReportOutput() { installReportOutput(previous_); }
    ScopedReportOutput(const ScopedReportOutput&) = delete;
    ScopedReportOutput& operator=(const ScopedReportOutput&) = delete;

    RecordingReportOutput& operator*() { return recorder_; }
    RecordingReportOutput* operator->() { return &recorder_; }

  private:
    RecordingReportOutput recorder_;
    ReportOutput* previous_;
};

}  // namespace platform
