// The command bar of the Top24 variant B window.
#include <QDate>
#include <QFrame>
#include <QLineEdit>
#include <QScrollArea>
#include <array>

#include "followup/top/evaluation_marks.h"
#include "knockout/common/output_steps.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/top24b/form_top24.h"
#include "knockout/top24b/groups_17_24.h"
#include "knockout/top24b/seed_panel.h"
#include "knockout/top24b/top24b_board.h"
#include "knockout/top24b/top24b_output_profile.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/slot_label.h"
#include "platform/messages.h"
#include "platform/path_map.h"
#include "shell/display_feed.h"
#include "shell/table_defs.h"
#include "store/store_error.h"

namespace knockout::top24b {

// The outputs of the sex on show: umpire sheets, printed draws, the HTML page and the
// spreadsheet; the marks of printed sheets show on the repaint.

output::OutputTables Form_Top24::outputTables() {
    return {work_, bracket(), players()};
}

output::Shown Form_Top24::outputShown() const {
    return {sex_ == Sex::Men ? QStringLiteral("H") : QStringLiteral("D")};
}

void Form_Top24::cmdSchiriZettel() {
    info_->hide();
    showSheetRun(output::batchSheetRun(outputTables(), top24bOutputs(), outputShown(), false),
                 bracket());
    feld_anzeigen();
}

void Form_Top24::cmdDrucken() {
    info_->hide();
    if (!bracket()) return;
    showPrintRun(output::printRun(outputTables(), top24bOutputs(), outputShown()));
}

void Form_Top24::cmdHtml() {
    info_->hide();
    if (!bracket()) return;
    htmlCommand(outputTables(), top24bOutputs(), outputShown(),
                htmlChooser_ ? htmlChooser_ : htmlSaveDialog(), this);
    feld_anzeigen();
}

void Form_Top24::cmdExcel() {
    info_->hide();
    if (!bracket()) return;
    workbookCommand(outputTables(), top24bOutputs(), outputShown());
    feld_anzeigen();
}

void Form_Top24::schiriEinzel(const QString& slot) {
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (!s) return;
    showSheetRun(output::singleSheetRun(outputTables(), top24bOutputs(), outputShown(), *s, false),
                 bracket());
    feld_anzeigen();
}

void Form_Top24::markierungEntfernen(const QString& slot) {
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (!s) return;
    platform::show(output::removeSheetMark(outputTables(), top24bOutputs(), outputShown(), *s));
    feld_anzeigen();
}

void Form_Top24::cmdZeitplan() {
    info_->hide();
    commands_->hide();
    schedule_->move(scroll_->geometry().topLeft());
    schedule_->open();
}

// "Gruppen 17-24": the 5th and 6th of the picked groups A-D of the sex on show into the two new
// groups named in the panel, by the stage engine with its questions and notices.
void Form_Top24::cmdGruppe1u2() {
    std::array<QString, 4> picks;
    for (int k = 1; k <= 4; ++k) picks[std::size_t(k - 1)] = savedGroup(sex_, k);
    followup::TopContext ctx{work_, followup::programMarks(), platform::messages(),
                             QDate::currentDate(), displayDir_};
    t24_4er_erstellen(picks, seeds_->newGroupName(1)->text(), seeds_->newGroupName(2)->text(), ctx);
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
    top48Changed_ = spiChanged_ = false;
    for (int j = 0; j < 2; ++j)
        for (QString& g : groups_[j]) g.clear();
    seeds_->setLetterHints(groups_[sex_ == Sex::Men ? 0 : 1]);
    feld_anzeigen();
    showResultsReachable(false);
}

}  // namespace knockout::top24b
