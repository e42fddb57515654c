#include "shell/program_actions.h"

#include "participants/print_dialog_excel.h"
#include "participants/print_dialog_sheet.h"

namespace shell {

void wireProgramActions() {
    // The print dialog opens from the participant screen and from the group formation screen.
    participants::setPrintDialogExcel(participants::writePrintDialogSheet);
}

}  // namespace shell
