/*
 * Passes a table's bytes from memory, with the memo bytes where it has memo fields, as one image
 * to shell::writeTableImage; writeDisplayTable repeats a failed write once.
 */
#include "followup/top/display_copy.h"

namespace followup {

bool writeDisplayTableOnce(const store::Table& table, const QString& displayDir,
                           const QString& fileName, const shell::DisplayIo& io) {
    shell::TableImage image;
    image.table = table.fileBytes();
    image.hasMemo = table.hasMemoFields();
    if (image.hasMemo) image.memo = table.memoBytes();
    return shell::writeTableImage(image, store::WorkFolder(displayDir), fileName, io) ==
           shell::WriteOutcome::Written;
}

bool writeDisplayTable(const store::Table& table, const QString& displayDir,
                       const QString& fileName, const shell::DisplayIo& io) {
    if (writeDisplayTableOnce(table, displayDir, fileName, io)) return true;
    // The wait goes through io, and the second result is final.
    io.wait(kDisplayRetryWaitMs);
    return writeDisplayTableOnce(table, displayDir, fileName, io);
}

}  // namespace followup
