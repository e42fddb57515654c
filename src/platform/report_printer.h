#pragma once

#include "platform/report_document.h"

class QPrinter;
class QWidget;

namespace platform::report {

// Prints the document on the printer, after the printer dialog when asked for. The printer
// keeps what the operator chose in the dialog, so a later print goes to the same printer.
// False when the dialog was cancelled or printing failed.
bool printDocument(const Document& doc, QPrinter& printer, bool printerDialog,
                   QWidget* parent = nullptr);

}  // namespace platform::report
