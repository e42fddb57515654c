/*
 * Prints a document, or offers to save it as a PDF file when no usable printer is found.
 * printDocument() makes that choice first, and only then sets up the printer, shows the dialog if
 * wanted and paints. The printer check and the file chooser can each be replaced by an installed
 * function; while none is installed, the system's printer list and the Qt save dialog are used.
 */
#include "platform/report_printer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/messages.h"
#include "platform/report_painter.h"
#include "platform/swappable.h"

namespace platform::report {
namespace {

const QString kAchtung = QStringLiteral("ACHTUNG:");

// Being local to the function, the static is built on first use, so an install call made during
// start-up finds it ready.
Swappable<PrinterCheck>& installedCheck() {
    static Swappable<PrinterCheck> check;
    return check;
}

Swappable<PdfFileChooser>& installedChooser() {
    static Swappable<PdfFileChooser> chooser;
    return chooser;
}

bool systemHasPrinter(bool printerDialog) {
    if (QPrinterInfo::availablePrinters().isEmpty()) return false;
    // With the dialog the operator can pick among the printers, so one is enough; without it there
    // must be a default printer.
    return printerDialog || !QPrinterInfo::defaultPrinter().isNull();
}

QString askForPdfFile(QWidget* parent, const QString& suggestedName) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Als PDF-Datei speichern"),
                                        suggestedName, QStringLiteral("PDF-Dateien (*.pdf)"));
}

// The report's name as a file name in the folder the save dialog opens in.
QString suggestedPdfName(const Document& doc) {
    // Works on a copy, so the document keeps its name. "Liste 1/2: A" becomes "Liste 1_2_ A.pdf",
    // and a blank name becomes "Ausdruck.pdf".
    QString name = doc.name.trimmed();
    for (QChar& c : name) {
        if (QStringLiteral("\\/:*?\"<>|").contains(c)) c = u'_';
    }
    return (name.isEmpty() ? QStringLiteral("Ausdruck") : name) + QStringLiteral(".pdf");
}

// True only once the file is written. A refusal, a cancelled file choice and a failed write all
// give false, which printDocument() passes on as its own result.
bool offerPdf(const Document& doc, QWidget* parent) {
    const Answer answer =
        messages().ask(QStringLiteral("Es ist kein Drucker eingerichtet.\n\n"
                                      "Sollen die Seiten als PDF-Datei gespeichert werden ?"),
                       kAchtung, Icon::Question, Buttons::YesNo);
    if (answer != Answer::Yes) return false;
    const PdfFileChooser& chooser = installedChooser().installed();
    QString path = chooser ? chooser(parent, suggestedPdfName(doc))
                           : askForPdfFile(parent, suggestedPdfName(doc));
    if (path.isEmpty()) return false;
    // Only a name without a suffix is completed: "Liste" becomes "Liste.pdf", while "Liste.txt"
    // stays as it is.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    if (writePdf(doc, path)) {
        // Nothing comes out of a printer, so the operator learns where the pages are.
        messages().tell(
            QStringLiteral("Gedruckt in die Datei: %1").arg(QDir::toNativeSeparators(path)),
            QStringLiteral("INFO:"), Icon::Information);
        return true;
    }
    messages().tell(QStringLiteral("Die PDF-Datei\n%1\nkonnte nicht geschrieben werden.")
                        .arg(QDir::toNativeSeparators(path)),
                    kAchtung, Icon::Stop);
    return false;
}

}  // namespace

bool printerAvailable(bool printerDialog) {
    const PrinterCheck& check = installedCheck().installed();
    return check ? check(printerDialog) : systemHasPrinter(printerDialog);
}

PrinterCheck installPrinterCheck(PrinterCheck check) {
    // Hands back the check that was in place, so that a caller can install it again afterwards.
    return installedCheck().install(std::move(check));
}

PdfFileChooser installPdfFileChooser(PdfFileChooser chooser) {
    return installedChooser().install(std::move(chooser));
}

bool printDocument(const Document& doc, QPrinter& printer, bool printerDialog, QWidget* parent) {
    // A printer set to write a file needs no printer of the system. Without any, Qt makes a
    // PDF printer without a file name, which silently prints nothing.
    if (printer.outputFileName().isEmpty() && !printerAvailable(printerDialog)) {
        return offerPdf(doc, parent);
    }
    // Must precede setUpDevice(): outside full-page mode Qt refuses margins smaller than the
    // printer's minimum, and the zero margins would not take effect.
    printer.setFullPage(true);
    printer.setDocName(doc.name);
    setUpDevice(doc, printer);
    if (printerDialog) {
        // The dialog edits this same printer object, so it opens with the document's paper and the
        // operator's choices apply to the painting below.
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("Druckerdialog"));
        // Cancelling returns before a painter is begun, so no print job is started.
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    return paintDocument(doc, printer);
}

}  // namespace platform::report
