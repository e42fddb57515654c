// The output commands and the schedule panels of the sixteen-player window.
#include <QScrollArea>
#include "knockout/common/output_steps.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/ko16_output_profile.h"
#include "knockout/sixteen/ko16_schedule.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "knockout/top48/command_bar.h"
#include "platform/messages.h"

namespace knockout::sixteen {

output::OutputTables Form_Haupt_Trost::outputTables() {
    return {work_, bracket()};
}

output::Shown Form_Haupt_Trost::outputShown() {
    return {ko48Teil_ == 0 ? QStringLiteral("H") : QStringLiteral("D"), aktivD0_,
            Ueberschrift().trimmed()};
}

void Form_Haupt_Trost::underPause(const std::function<void()>& work) {
    if (refusedWithoutDiscipline()) return;
    barCode8Pause_ = true;
    work();
    feld_anzeigen();
    endPause();
}

void Form_Haupt_Trost::cmdSchiriZettel() {
    commonStart();
    underPause([this] {
        showSheetRun(output::batchSheetRun(outputTables(), ko16Outputs(), outputShown(), scannerOn_,
                                           saetze_ == 4),
                     bracket());
    });
}

void Form_Haupt_Trost::cmdDrucken() {
    commonStart();
    underPause(
        [this] { showPrintRun(output::printRun(outputTables(), ko16Outputs(), outputShown())); });
}

void Form_Haupt_Trost::cmdHtml() {
    commonStart();
    underPause([this] {
        htmlCommand(outputTables(), ko16Outputs(), outputShown(),
                    htmlChooser_ ? htmlChooser_ : htmlSaveDialog(), this);
    });
}

void Form_Haupt_Trost::cmdExcel() {
    commonStart();
    underPause([this] { workbookCommand(outputTables(), ko16Outputs(), outputShown()); });
}

void Form_Haupt_Trost::schiriEinzel(const QString& slot) {
    if (noDiscipline()) return;
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (s)
        showSheetRun(output::singleSheetRun(outputTables(), ko16Outputs(), outputShown(), *s,
                                            scannerOn_, saetze_ == 4),
                     bracket());
    feld_anzeigen();
}

void Form_Haupt_Trost::markierungEntfernen(const QString& slot) {
    if (noDiscipline()) return;
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (s)
        platform::show(output::removeSheetMark(outputTables(), ko16Outputs(), outputShown(), *s));
    feld_anzeigen();
}

void Form_Haupt_Trost::buildZeitplan() {
    scheduleBracket_ = std::make_unique<Ko16ScheduleBracket>([this] { return bracket(); },
                                                             [this] { return aktivD0_; });
    zeitplan_ = new SchedulePanel(ko16Schedule(), *scheduleBracket_, this);
    connect(zeitplan_, &SchedulePanel::closed, this, [this] { commands_->show(); });
}

void Form_Haupt_Trost::closeZeitplan() {
    if (zeitplan_) zeitplan_->closePanel();
}

void Form_Haupt_Trost::cmdZeitplan() {
    commonStart();
    if (!work_.tableExists(QLatin1String(kKoHptTro))) return;
    if (noDiscipline()) {
        platform::messages().tell(
            QStringLiteral("Noch keine KO-Disziplin erstellt !\n\n    ( erstellen mit:    "
                           "'Disziplin'  ->  'NEU' )"),
            {}, platform::Icon::Question);
        return;
    }
    // Over the draw, in place of the command bar.
    zeitplan_->move(scroll_->geometry().topLeft() + QPoint(8, 8));
    zeitplan_->enterView(ko48Teil_ == 0 ? 0 : 1);
    zeitplan_->open();
    commands_->hide();
}

}  // namespace knockout::sixteen
