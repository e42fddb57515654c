// The command bar of the Top24 variant B window.
#include <QFrame>

#include "knockout/engine/table_occupancy.h"
#include "knockout/top24b/form_top24.h"
#include "knockout/top24b/seed_panel.h"
#include "knockout/top24b/top24b_board.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/slot_label.h"
#include "platform/messages.h"
#include "platform/not_available.h"
#include "platform/path_map.h"
#include "shell/display_feed.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24b {

// The buttons whose programs come with the umpire sheets, the outputs, the schedule and the
// groups for places 17-24: each shows the notice until its program is wired in here.

void Form_Top24::cmdSchiriZettel() {
    info_->hide();
    platform::tellNotAvailable(QStringLiteral("Schiri - Zettel"));
}

void Form_Top24::cmdDrucken() {
    info_->hide();
    if (!bracket()) return;
    platform::tellNotAvailable(QStringLiteral("KO-Felder drucken"));
}

void Form_Top24::cmdHtml() {
    info_->hide();
    if (!bracket()) return;
    platform::tellNotAvailable(QStringLiteral("HTML erzeugen"));
}

void Form_Top24::cmdExcel() {
    info_->hide();
    if (!bracket()) return;
    platform::tellNotAvailable(QStringLiteral("Excel erzeugen"));
}

void Form_Top24::cmdZeitplan() {
    info_->hide();
    platform::tellNotAvailable(QStringLiteral("Zeitplan"));
}

void Form_Top24::cmdGruppe1u2() {
    platform::tellNotAvailable(QStringLiteral("Gruppen 17-24"));
}

void Form_Top24::schiriEinzel(const QString&) {
    platform::tellNotAvailable(QStringLiteral("Direkt drucken"));
}

void Form_Top24::markierungEntfernen(const QString&) {
    platform::tellNotAvailable(QStringLiteral("Markierung entfernen"));
}

// The window's own commands.

void Form_Top24::cmdGruppen() {
    info_->hide();
    seeds_->reset(sex_ == Sex::Women);
    seeds_->show();
    seeds_->raise();
}

void Form_Top24::cmdInfo() {
    info_->show();
    info_->raise();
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
    try {
        // Both sexes' saved picks go with the draws.
        const QString spezial = QLatin1String(tables::kSpezialTt);
        if (work_.tableExists(spezial)) {
            store::Table t = store::Table::load(work_.tablePath(spezial));
            for (int r = 0; r < t.recordCount(); ++r)
                if (t.trimmed(r, "turnierart").trimmed() == u"TOP24-KO") t.setDeleted(r, true);
            t.pack();
            t.save();
        }
        // No match stands at a table any more: the tables it held are free.
        if (store::Table* o = occupancy()) {
            engine::clearOccupancy(*o);
            o->save();
        }
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
        return;
    }
    session_.closeAll();
    for (const char* t : {kTop24Ko, kTop24Spieler}) work_.removeTable(QLatin1String(t));
    const store::WorkFolder display(displayDir_);
    for (const char* t : {kTop24Ko, kTop24Spieler})
        display.remove(shell::displayName(QLatin1String(t)));
    bracketChanged_ = playersChanged_ = false;
    for (int j = 0; j < 2; ++j)
        for (QString& g : groups_[j]) g.clear();
    seeds_->setLetterHints(groups_[sex_ == Sex::Men ? 0 : 1]);
    feld_anzeigen();
    showResultsReachable(false);
}

}  // namespace knockout::top24b
