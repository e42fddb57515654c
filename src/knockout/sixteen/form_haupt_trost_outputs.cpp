// The slot menu's umpire sheets and the schedule panel of the sixteen-player window.
#include <QScrollArea>
#include "knockout/common/command_bar.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "knockout/sixteen/ko16_schedule.h"
#include "knockout/sixteen/sixteen_tables.h"
#include "platform/messages.h"

namespace knockout::sixteen {

void Form_Haupt_Trost::schiriEinzel(const QString& slot) {
    singleSheet(outputShown(ko48Teil_ == 0), slot);
}

void Form_Haupt_Trost::markierungEntfernen(const QString& slot) {
    removeMark(outputShown(ko48Teil_ == 0), slot);
}

void Form_Haupt_Trost::buildZeitplan() {
    // The two functions are called when a value is needed, so the schedule follows a change of
    // aktivD0_ without being rebuilt. The window owns this object; the panel just gets a
    // reference.
    scheduleBracket_ = std::make_unique<Ko16ScheduleBracket>([this] { return bracket(); },
                                                             [this] { return aktivD0_; });
    zeitplan_ = new SchedulePanel(ko16Schedule(), *scheduleBracket_, this);
    connect(zeitplan_, &SchedulePanel::closed, this, [this] { commands_->show(); });
}

bool Form_Haupt_Trost::closeZeitplan() {
    // True also when there is no panel yet; false means that the panel refused to close and the
    // caller must stop.
    return !zeitplan_ || zeitplan_->closePanel();
}

void Form_Haupt_Trost::cmdZeitplan() {
    if (!commonStart()) return;
    // A missing table ends the command silently, a missing discipline with a message.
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
    // The panel learns which draw is on show before it opens.
    zeitplan_->enterView(ko48Teil_ == 0 ? 0 : 1);
    zeitplan_->open();
    // The bar is hidden last, so none of the early returns above leaves the window without it. The
    // panel's closed signal shows it again.
    commands_->hide();
}

}  // namespace knockout::sixteen
