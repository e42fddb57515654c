// The output commands and the schedule panels of the sixteen-player window.
#include <QScrollArea>
#include "knockout/common/schedule_panel.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/ko16_output.h"
#include "knockout/sixteen/ko16_schedule.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/top48_output.h"
#include "platform/messages.h"

namespace knockout::sixteen {

Ko16Tables Form_Haupt_Trost::outputTables() {
    return {work_, bracket(), aktivD0_, ko48Teil_ == 0 ? QChar(u'H') : QChar(u'D'),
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
    underPause([this] { schiri_zettel(outputTables(), scannerOn_, saetze_ == 4); });
}

void Form_Haupt_Trost::cmdDrucken() {
    commonStart();
    underPause([this] { Hpt_Tro_Drucken(outputTables()); });
}

void Form_Haupt_Trost::cmdHtml() {
    commonStart();
    underPause([this] {
        ko16HtmlCommand(outputTables(), htmlChooser_ ? htmlChooser_ : top48::htmlSaveDialog(),
                        this);
    });
}

void Form_Haupt_Trost::cmdExcel() {
    commonStart();
    underPause([this] { ko16ExcelCommand(outputTables()); });
}

void Form_Haupt_Trost::schiriEinzel(const QString& slot) {
    if (noDiscipline()) return;
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (s) schiri_z_einzel(outputTables(), *s, scannerOn_, saetze_ == 4);
    feld_anzeigen();
}

void Form_Haupt_Trost::markierungEntfernen(const QString& slot) {
    if (noDiscipline()) return;
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (s) schi_m_entf_e(outputTables(), *s);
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
