// The command bar of the eight-player window and the slot menu's umpire sheets.
#include <QPushButton>
#include <QTimer>

#include "knockout/common/command_bar.h"
#include "knockout/common/discipline_picker.h"
#include "knockout/common/output_steps.h"
#include "knockout/common/settings_panel.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/output/sheet_kind.h"
#include "platform/program_flags.h"

namespace knockout::eight {

void Form_8Haupt_8Trost::cmdClear() {
    commonStart();
    if (refusedWithoutDiscipline()) return;
    barCode8Pause_ = true;
    Hpt_Tro_AkCode::openFor(Hpt_Tro_AkCode::Mode::Loeschen, DrawKind::Ko8, *this, this);
    // The picker is modeless: the scanner comes back at once.
    endPause();
}

void Form_8Haupt_8Trost::cmdConfig() {
    info_->hide();
    groupBar_->hide();
    form_akcode_schliessen();
    settings_->showWith(platform::flags().Tisch_Show, scannerOn_);
    settings_->raise();
}

void Form_8Haupt_8Trost::cmdBeenden() {
    if (timer_) timer_->stop();
    session_.closeAll();
    close();
}

// The slot menu's umpire sheet and mark, on the draw of the panel.

void Form_8Haupt_8Trost::schiriEinzel(Panel panel, const QString& slot) {
    singleSheet(outputShown(panel == Panel::Haupt), slot);
}

void Form_8Haupt_8Trost::markierungEntfernen(Panel panel, const QString& slot) {
    removeMark(outputShown(panel == Panel::Haupt), slot);
}

void Form_8Haupt_8Trost::schiriEinzel(const QString& slot) {
    schiriEinzel(panel_, slot);
}

void Form_8Haupt_8Trost::markierungEntfernen(const QString& slot) {
    markierungEntfernen(panel_, slot);
}

}  // namespace knockout::eight
