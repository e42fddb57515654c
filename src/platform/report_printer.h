#pragma once

#include <QString>
#include <functional>

#include "platform/report_document.h"

class QPrinter;
class QWidget;

namespace platform::report {

// Prints the document on the printer, after the printer dialog when asked for. The printer
// keeps what the operator chose in the dialog, so a later print goes to the same printer.
// Without a printer to print on the operator is told so and offered to save the pages as a PDF
// file instead. False when the dialog was cancelled, printing failed or nothing was saved.
bool printDocument(const Document& doc, QPrinter& printer, bool printerDialog,
                   QWidget* parent = nullptr);

// Whether the system has a printer to print on: one installed at least, and a valid default
// unless the operator picks one in the printer dialog.
bool printerAvailable(bool printerDialog);

// Seams for tests: what printerAvailable() answers, and the save dialog that asks for the PDF
// file's name (an empty name: cancelled). An empty function puts the system's one back; each
// returns the one before.
using PrinterCheck = std::function<bool(bool printerDialog)>;
PrinterCheck installPrinterCheck(PrinterCheck check);
using PdfFileChooser = std::function<QString(QWidget* parent, const QString& suggestedName)>;
PdfFileChooser installPdfFileChooser(PdfFileChooser chooser);

}  // namespace platform::report
