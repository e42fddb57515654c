#include "platform/report_printer.h"

#include <QPrintDialog>
#include <QPrinter>

#include "platform/report_painter.h"

namespace platform::report {

bool printDocument(const Document& doc, QPrinter& printer, bool printerDialog, QWidget* parent) {
    printer.setFullPage(true);
    printer.setDocName(doc.name);
    setUpDevice(doc, printer);
    if (printerDialog) {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("Druckerdialog"));
        if (dialog.exec() != QDialog::Accepted) return false;
    }
    return paintDocument(doc, printer);
}

}  // namespace platform::report
