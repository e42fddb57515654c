#include "participants/print_dialog_excel.h"

#include "platform/not_available.h"

namespace participants {

namespace {

PrintDialogExcel notAvailable() {
    return [](const store::Table&, const std::vector<int>&) {
        platform::tellNotAvailable(QStringLiteral("Excel"));
    };
}

PrintDialogExcel& installed() {
    static PrintDialogExcel writer = notAvailable();
    return writer;
}

}  // namespace

const PrintDialogExcel& printDialogExcel() {
    return installed();
}

PrintDialogExcel setPrintDialogExcel(PrintDialogExcel writer) {
    PrintDialogExcel before = std::move(installed());
    installed() = writer ? std::move(writer) : notAvailable();
    return before;
}

}  // namespace participants
