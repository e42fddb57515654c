/*
 * Holds the replaceable writer behind the dialog's export and falls back to a notice when none is
 * installed. Reading and replacing go through one shared slot, so a new writer serves the next
 * call of the getter.
 */
#include "participants/print_dialog_excel.h"

#include "platform/not_available.h"
#include "platform/swappable.h"

namespace participants {

namespace {

PrintDialogExcel notAvailable() {
    return [](const store::Table&, const std::vector<int>&) {
        platform::tellNotAvailable(QStringLiteral("Excel"));
    };
}

platform::Swappable<PrintDialogExcel>& installed() {
    static platform::Swappable<PrintDialogExcel> writer;
    return writer;
}

}  // namespace

const PrintDialogExcel& printDialogExcel() {
    static const PrintDialogExcel notice = notAvailable();
    return installed().installed() ? installed().installed() : notice;
}

PrintDialogExcel setPrintDialogExcel(PrintDialogExcel writer) {
    PrintDialogExcel before = installed().install(std::move(writer));
    // The result is never an empty function, so it can be called as it is.
    return before ? before : notAvailable();
}

}  // namespace participants
