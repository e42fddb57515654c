// The command bar of the Top24 variant B window: its own clear and the groups for places
// 17-24.
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>
#include <array>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/command_bar.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/output_steps.h"
#include "knockout/common/part_paint.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/top24b/form_top24.h"
#include "knockout/top24b/groups_17_24.h"
#include "knockout/top24b/seed_panel.h"
#include "knockout/top24b/top24b_board.h"
#include "knockout/top24b/top24b_output_profile.h"
#include "platform/messages.h"
#include "platform/path_map.h"
#include "shell/display_feed.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24b {

// "Gruppen 17-24": the 5th and 6th of the picked groups A-D of the sex on show into the two new
// groups named in the panel, by the stage engine with its questions and notices.
void Form_Top24::cmdGruppe1u2() {
    std::array<QString, 4> picks;
    for (int k = 1; k <= 4; ++k) picks[std::size_t(k - 1)] = savedGroup(sex_, k);
    followup::TopContext ctx{work_, followup::programMarks(), platform::messages(),
                             QDate::currentDate(), displayDir_};
    t24_4er_erstellen(picks, seeds_->newGroupName(1)->text(), seeds_->newGroupName(2)->text(), ctx);
}

// The seeding panel starts over each time "Gruppen" shows it.
void Form_Top24::groupPanelShown() {
    seeds_->reset(sex_ == Sex::Women);
}

void Form_Top24::cmdClear() {
    info_->hide();
    if (!drawExists()) return;
    const platform::Answer a = platform::messages().ask(
        QStringLiteral("Top24 KO-Felder löschen und neu erstellen ?"),
        QStringLiteral("ACHTUNG:  TOP24 KO-Daten werden gelöscht !"), platform::Icon::Stop,
        platform::Buttons::YesNo, platform::Answer::No);
    if (a != platform::Answer::Yes) return;
    seeds_->emptyLists();
    if (!platform::show(top24b::clearDraws(session_, displayDir_))) return;
    bracketChanged_ = playersChanged_ = false;
    groups_ = {};
    seeds_->setLetterHints(groups_[sex_ == Sex::Men ? 0 : 1]);
    feld_anzeigen();
    showResultsReachable(false);
}

}  // namespace knockout::top24b
