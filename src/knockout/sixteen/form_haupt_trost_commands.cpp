// The command bar of the sixteen-player window.
#include <QPushButton>

#include "knockout/common/command_bar.h"
#include "knockout/common/discipline_picker.h"
#include "knockout/common/settings_panel.h"
#include "knockout/common/tisch_belegung.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"

namespace knockout::sixteen {

// The schedule panel comes first: if it refuses to close, the base class's start is not run and
// the calling command ends.
bool Form_Haupt_Trost::commonStart(bool keepSettings) {
    return closeZeitplan() && MainConsolationWindow::commonStart(keepSettings);
}

void Form_Haupt_Trost::cmdClear() {
    if (!commonStart()) return;
    // The pause is set before the picker opens and ended after it; during it restartAfterScan()
    // stops the timer unless the code was handed over.
    barCode8Pause_ = true;
    Hpt_Tro_AkCode::openFor(Hpt_Tro_AkCode::Mode::Loeschen, DrawKind::Ko16, *this, this);
    endPause();
}

void Form_Haupt_Trost::cmdConfig() {
    // The settings are kept because this command shows them next.
    if (!commonStart(true)) return;
    settings_->showWith(platform::flags().Tisch_Show, scannerOn_);
}

void Form_Haupt_Trost::cmdInfo() {
    // There is no common start here, so an open schedule panel stays open.
    info_->show();
    info_->raise();
}

void Form_Haupt_Trost::cmdBeenden() {
    session_.closeAll();
    close();
}

}  // namespace knockout::sixteen
