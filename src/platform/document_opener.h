#pragma once

#include <QString>

// Opens a file the program has written (a workbook, say) with the program the desktop assigns
// to its kind. Screens reach it only through documentOpener(), so that tests can put a
// recorder in place (recording_document_opener.h).
namespace platform {

class DocumentOpener {
  public:
    virtual ~DocumentOpener() = default;
    // True when the file was handed to a program, or when opening is switched off; false when
    // no program could take it.
    virtual bool open(const QString& path) = 0;
};

// The desktop's opener unless another one is installed.
DocumentOpener& documentOpener();
// Puts an opener in place (nullptr: the desktop's again) and returns the one before. The
// caller keeps ownership.
DocumentOpener* installDocumentOpener(DocumentOpener* opener);

// The process-wide switch of the desktop's opener. It starts off where there is no screen to
// show a program on (the offscreen and minimal platforms, or no GUI application at all), so that
// no test run ever starts a spreadsheet program; otherwise on.
void setDesktopOpeningEnabled(bool enabled);
bool desktopOpeningEnabled();

}  // namespace platform
