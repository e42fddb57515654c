// The command bar of the eight-player window, its output buttons and menu entries, and the
// scanner's decisions carried out.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "knockout/common/discipline_picker.h"
#include "knockout/common/output_steps.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/eight/ko8_output_profile.h"
#include "knockout/output/sheet_kind.h"
#include "knockout/sixteen/settings_panel.h"
#include "knockout/top48/command_bar.h"
#include "platform/messages.h"
#include "platform/program_flags.h"

namespace knockout::eight {

namespace {

// The draw letter of a panel's half.
QString panelDraw(Panel p) {
    return p == Panel::Haupt ? QStringLiteral("H") : QStringLiteral("D");
}

}  // namespace

void Form_8Haupt_8Trost::commonStart(bool keepSettings) {
    info_->hide();
    groupBar_->hide();
    if (!keepSettings) settings_->hide();
    form_akcode_schliessen();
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
    settings_->showWith(platform::flags().Tisch_Show, scannerOn_);
    settings_->raise();
}

void Form_8Haupt_8Trost::cmdBeenden() {
    if (timer_) timer_->stop();
    session_.closeAll();
    close();
}

void Form_8Haupt_8Trost::cmdBarCode() {
    commonStart();
    scannerOn_ = !scannerOn_;
    platform::flags().BarCode8_16aktiv = scannerOn_;
    BarCode_aktivieren();
}

// The outputs: each command makes its checks, then runs its program under the scanner pause.

output::OutputTables Form_8Haupt_8Trost::outputTables() {
    return {work_, bracket()};
}

output::Shown Form_8Haupt_8Trost::outputShown(Panel panel) {
    return {panelDraw(panel), aktivD0_, Ueberschrift().trimmed()};
}

void Form_8Haupt_8Trost::underPause(const std::function<void()>& work) {
    barCode8Pause_ = true;
    work();
    feld_anzeigen();
    endPause();
}

void Form_8Haupt_8Trost::cmdSchiriZettel() {
    commonStart();
    if (refusedWithoutDiscipline()) return;
    underPause([this] {
        showSheetRun(output::batchSheetRun(outputTables(), ko8Outputs(), outputShown(Panel::Haupt),
                                           scannerOn_, saetze_ == 4),
                     bracket());
    });
}

void Form_8Haupt_8Trost::cmdDrucken() {
    commonStart();
    if (refusedWithoutDiscipline() || !bracket()) return;
    underPause([this] {
        showPrintRun(output::printRun(outputTables(), ko8Outputs(), outputShown(Panel::Haupt)));
    });
}

void Form_8Haupt_8Trost::cmdHtml() {
    commonStart();
    if (refusedWithoutDiscipline() || !bracket()) return;
    underPause([this] {
        htmlCommand(outputTables(), ko8Outputs(), outputShown(Panel::Haupt),
                    htmlChooser_ ? htmlChooser_ : htmlSaveDialog(), this);
    });
}

void Form_8Haupt_8Trost::cmdExcel() {
    commonStart();
    if (refusedWithoutDiscipline() || !bracket()) return;
    underPause(
        [this] { workbookCommand(outputTables(), ko8Outputs(), outputShown(Panel::Haupt)); });
}

void Form_8Haupt_8Trost::schiriEinzel(Panel panel, const QString& slot) {
    if (noDiscipline()) return;
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (s)
        showSheetRun(output::singleSheetRun(outputTables(), ko8Outputs(), outputShown(panel), *s,
                                            scannerOn_, saetze_ == 4),
                     bracket());
    feld_anzeigen();
}

void Form_8Haupt_8Trost::markierungEntfernen(Panel panel, const QString& slot) {
    if (noDiscipline()) return;
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (s)
        platform::show(
            output::removeSheetMark(outputTables(), ko8Outputs(), outputShown(panel), *s));
    feld_anzeigen();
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
        if (s.d0 == aktivD0_) return;
        aktivD0_ = s.d0;
        for (const Discipline& d : disciplines_)
            if (d.number == s.d0) setUeberschrift(d.name);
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
