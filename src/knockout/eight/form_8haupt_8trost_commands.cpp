// The command bar of the eight-player window, the slot menu's umpire sheets, and the scanner's
// decisions carried out.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "knockout/common/command_bar.h"
#include "knockout/common/discipline_picker.h"
#include "knockout/common/output_steps.h"
#include "knockout/common/settings_panel.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/output/sheet_kind.h"
#include "platform/messages.h"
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

int Form_8Haupt_8Trost::handleScan(const QString& code) {
    const output::MainConsolationScan s =
        output::decideMainConsolationScan(code, ko8Scan(), bracket(), openOccupancy());
    closeOccupancy();
    const QString slot = QString::fromStdString(s.slot.padded()).trimmed();
    const Panel panel = s.draw == u'D' ? Panel::Trost : Panel::Haupt;
    // Both draws stay on show: only the discipline changes.
    const auto showDiscipline = [this, &s](const QString& heading) {
        if (!takeDiscipline(s.d0)) return;
        if (!heading.isEmpty()) setUeberschrift(heading);
        feld_anzeigen();
    };
    switch (s.action) {
        case output::MainConsolationScan::Action::Refuse:
            platform::messages().present(output::scanMessage(s.notice));
            break;
        case output::MainConsolationScan::Action::HandOver:
            // The sixteen-player window owns the scanner now and takes the next scans.
            if (const auto notice = output::handOverScan(ko8Scan(), code)) {
                platform::messages().present(output::scanMessage(*notice));
                return 150;
            }
            break;
        case output::MainConsolationScan::Action::ResultEntry:
            showDiscipline(s.heading);
            rc_gewinner(panel, slot);
            break;
        case output::MainConsolationScan::Action::Call:
            showDiscipline({});
            // The two names stay in view while the table is chosen; a scanned pair is called
            // also when the window works without calls.
            callDisplay_->findChild<QLabel*>(QStringLiteral("Label1"))->setText(s.nameA);
            callDisplay_->findChild<QLabel*>(QStringLiteral("Label2"))->setText(s.nameB);
            callDisplay_->show();
            // The table choice opens at its fixed place, not at the mouse.
            workIn(panel);
            onMatch(slot, [](engine::Engine& e, const engine::MatchRef& m) {
                return e.call(m, engine::CallMode::Hand, engine::PopupPlace{true, 3, 40});
            });
            callDisplay_->hide();
            break;
        case output::MainConsolationScan::Action::ChangeWinner:
            showDiscipline({});
            rc_gew_wechsel(panel, slot);
            break;
        case output::MainConsolationScan::Action::None:
            break;
    }
    return s.restartMs;
}

}  // namespace knockout::eight
