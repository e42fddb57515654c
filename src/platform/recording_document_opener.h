#pragma once

#include <QStringList>

#include "platform/document_opener.h"

namespace platform {

// Test double of the document opener: records the paths it is asked to open and answers as set
// (true unless told that no program can open the file).
class RecordingDocumentOpener : public DocumentOpener {
  public:
    bool open(const QString& path) override;

    void setAnswer(bool opens) { answer_ = opens; }
    const QStringList& opened() const { return opened_; }

  private:
    QStringList opened_;
    bool answer_ = true;
};

// Installs a fresh RecordingDocumentOpener for its lifetime and puts the previous one back.
class ScopedDocumentOpener {
  public:
    ScopedDocumentOpener();
    ~ScopedDocumentOpener();
    ScopedDocumentOpener(const ScopedDocumentOpener&) = delete;
    ScopedDocumentOpener& operator=(const ScopedDocumentOpener&) = delete;

    RecordingDocumentOpener& operator*() { return recorder_; }
    RecordingDocumentOpener* operator->() { return &recorder_; }

  private:
    RecordingDocumentOpener recorder_;
    DocumentOpener* previous_;
};

}  // namespace platform
