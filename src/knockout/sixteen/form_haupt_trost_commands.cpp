// The command bar of the sixteen-player window.
#include <QPushButton>

#include "knockout/common/discipline_picker.h"
#include "knockout/common/tisch_belegung.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/settings_panel.h"
#include "knockout/top48/command_bar.h"
#include "platform/not_available.h"
#include "platform/program_flags.h"
#include "platform/screen_registry.h"

namespace knockout::sixteen {

void Form_Haupt_Trost::commonStart(bool keepSettings) {
    info_->hide();
    groupBar_->hide();
    if (!keepSettings) settings_->hide();
    form_akcode_schliessen();
}

void Form_Haupt_Trost::endPause() {
    barCode8Pause_ = false;
}

void Form_Haupt_Trost::cmdDisziplin() {
    commonStart();
    auto* picker =
        Hpt_Tro_AkCode::openFor(Hpt_Tro_AkCode::Mode::Disziplin, DrawKind::Ko16, *this, this);
    if (picker) picker->move(commands_->mapToGlobal(QPoint(0, -picker->height())));
}

void Form_Haupt_Trost::cmdClear() {
    commonStart();
    barCode8Pause_ = true;
    Hpt_Tro_AkCode::openFor(Hpt_Tro_AkCode::Mode::Loeschen, DrawKind::Ko16, *this, this);
    endPause();
}

void Form_Haupt_Trost::cmdConfig() {
    commonStart(true);
    settings_->showWith(platform::flags().Tisch_Show, barCode8Aktiv_);
}

void Form_Haupt_Trost::cmdInfo() {
    info_->show();
    info_->raise();
}

void Form_Haupt_Trost::cmdBeenden() {
    session_.closeAll();
    close();
}

void Form_Haupt_Trost::cmdBarCode() {
    commonStart();
    barCode8Aktiv_ = !barCode8Aktiv_;
    platform::flags().BarCode8_16aktiv = barCode8Aktiv_;
    BarCode_aktivieren();
}

void Form_Haupt_Trost::BarCode_aktivieren() {
    if (QPushButton* b = commands_->button("Cmd_BarCode"))
        b->setText(barCode8Aktiv_ ? QStringLiteral("Ein") : QString());
}

// The outputs and the schedule come with their own programs; until then each button says so.

void Form_Haupt_Trost::cmdSchiriZettel() {
    commonStart();
    platform::tellNotAvailable(QStringLiteral("Schiri - Zettel"));
}

void Form_Haupt_Trost::cmdDrucken() {
    commonStart();
    platform::tellNotAvailable(QStringLiteral("KO-Felder drucken"));
}

void Form_Haupt_Trost::cmdHtml() {
    commonStart();
    platform::tellNotAvailable(QStringLiteral("HTML"));
}

void Form_Haupt_Trost::cmdExcel() {
    commonStart();
    platform::tellNotAvailable(QStringLiteral("Excel"));
}

void Form_Haupt_Trost::cmdZeitplan() {
    commonStart();
    platform::tellNotAvailable(QStringLiteral("Zeitplan"));
}

void Form_Haupt_Trost::schiriEinzel(const QString&) {
    platform::tellNotAvailable(QStringLiteral("Direkt drucken"));
}

void Form_Haupt_Trost::markierungEntfernen(const QString&) {
    platform::tellNotAvailable(QStringLiteral("Markierung entfernen"));
}

}  // namespace knockout::sixteen
