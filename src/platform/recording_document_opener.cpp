/*
 * Notes each path before answering, and exchanges the installed opener for the recorder during the
 * scope object's lifetime.
 */
#include "platform/recording_document_opener.h"

namespace platform {

bool RecordingDocumentOpener::open(const QString& path) {
    opened_ << path;
    return answer_;
}

ScopedDocumentOpener::ScopedDocumentOpener() : previous_(installDocumentOpener(&recorder_)) {}

ScopedDocumentOpener::~ScopedDocumentOpener() {
    installDocumentOpener(previous_);
}

}  // namespace platform
