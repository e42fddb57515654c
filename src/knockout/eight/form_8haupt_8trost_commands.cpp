// The command bar of the eight-player window, and the buttons and menu entries whose programs
// come with its outputs.
#include <QPushButton>
#include <QTimer>

#include "knockout/common/discipline_picker.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/sixteen/settings_panel.h"
#include "knockout/top48/command_bar.h"
#include "platform/not_available.h"
#include "platform/program_flags.h"

namespace knockout::eight {

void Form_8Haupt_8Trost::commonStart(bool keepSettings) {
    info_->hide();
    groupBar_->hide();
    if (!keepSettings) settings_->hide();
    form_akcode_schliessen();
}

void Form_8Haupt_8Trost::endPause() {
    barCode8Pause_ = false;
    if (barCode8Aktiv_) armTimer(150);
}

void Form_8Haupt_8Trost::cmdDisziplin() {
    commonStart();
    auto* picker =
        Hpt_Tro_AkCode::openFor(Hpt_Tro_AkCode::Mode::Disziplin, DrawKind::Ko8, *this, this);
    if (picker) picker->move(commands_->mapToGlobal(QPoint(0, -picker->height())));
}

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
    settings_->showWith(platform::flags().Tisch_Show, barCode8Aktiv_);
    settings_->raise();
}

void Form_8Haupt_8Trost::cmdBeenden() {
    if (timer_) timer_->stop();
    session_.closeAll();
    close();
}

void Form_8Haupt_8Trost::cmdBarCode() {
    commonStart();
    barCode8Aktiv_ = !barCode8Aktiv_;
    platform::flags().BarCode8_16aktiv = barCode8Aktiv_;
    BarCode_aktivieren();
}

// The outputs: each command makes its checks, then runs its program.

void Form_8Haupt_8Trost::cmdSchiriZettel() {
    commonStart();
    if (refusedWithoutDiscipline()) return;
    platform::tellNotAvailable(QStringLiteral("Schiri - Zettel"));
}

void Form_8Haupt_8Trost::cmdDrucken() {
    commonStart();
    if (refusedWithoutDiscipline() || !bracket()) return;
    platform::tellNotAvailable(QStringLiteral("KO-Felder drucken"));
}

void Form_8Haupt_8Trost::cmdHtml() {
    commonStart();
    if (refusedWithoutDiscipline() || !bracket()) return;
    platform::tellNotAvailable(QStringLiteral("HTML"));
}

void Form_8Haupt_8Trost::cmdExcel() {
    commonStart();
    if (refusedWithoutDiscipline() || !bracket()) return;
    platform::tellNotAvailable(QStringLiteral("Excel"));
}

void Form_8Haupt_8Trost::schiriEinzel(Panel, const QString&) {
    if (noDiscipline()) return;
    platform::tellNotAvailable(QStringLiteral("Direkt drucken"));
}

void Form_8Haupt_8Trost::markierungEntfernen(Panel, const QString&) {
    if (noDiscipline()) return;
    platform::tellNotAvailable(QStringLiteral("Markierung entfernen"));
}

void Form_8Haupt_8Trost::handleScan(const QString&) {
    platform::tellNotAvailable(QStringLiteral("Bar-Code Eingabe"));
}

}  // namespace knockout::eight
