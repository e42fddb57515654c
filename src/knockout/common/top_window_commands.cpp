// The command bar of the Top windows: the outputs, the schedule, the panels, the clear and the
// scanner switch.
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "knockout/common/draw_area.h"
#include "knockout/common/draw_removal.h"
#include "knockout/common/group_panel.h"
#include "knockout/common/output_steps.h"
#include "knockout/common/popup_choice.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/slot_label.h"
#include "knockout/common/top_window.h"
#include "knockout/engine/table_occupancy.h"
#include "platform/messages.h"
#include "store/store_error.h"

namespace knockout {

// The outputs: umpire sheets, printed draws, the HTML page and the spreadsheet of the part on
// show. They need the bracket table; the scanner waits while they preview, ask and write; the
// marks of printed sheets show on the repaint.

output::OutputTables TopWindow::outputTables() {
    // The callers in this file return before this when bracket() is null, so the outputs are
    // handed a bracket table. players() is passed on without a check.
    return {work_, bracket(), players()};
}

void TopWindow::cmdSchiriZettel() {
    info_->hide();
    // This test stands before the pause flag is set, so the early return leaves no pause behind
    // for endPause() to lift.
    if (!bracket()) return;
    barCode8Pause_ = true;
    showSheetRun(
        output::batchSheetRun(outputTables(), profile_.outputs(), outputShown(), scannerOn_),
        bracket());
    feld_anzeigen();
    endPause();
}

void TopWindow::cmdDrucken() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    // No repaint follows here, unlike after the sheets, the HTML page and the workbook.
    showPrintRun(output::printRun(outputTables(), profile_.outputs(), outputShown()));
    endPause();
}

void TopWindow::cmdHtml() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    // A chooser set in htmlChooser_ takes the place of the save dialog; htmlSaveDialog() is called
    // only when none is set.
    htmlCommand(outputTables(), profile_.outputs(), outputShown(),
                htmlChooser_ ? htmlChooser_ : htmlSaveDialog(), this);
    feld_anzeigen();
    endPause();
}

void TopWindow::cmdExcel() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    // The timer is stopped here in addition to the pause flag. It may not exist, hence the test.
    if (timer_) timer_->stop();
    workbookCommand(outputTables(), profile_.outputs(), outputShown());
    feld_anzeigen();
    endPause();
}

void TopWindow::schiriEinzel(const QString& slot) {
    // The name arrives as text and may carry blanks, so it is trimmed before parsing. Text that is
    // no slot name ends the command before the pause begins.
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (!s || !bracket()) return;
    barCode8Pause_ = true;
    showSheetRun(
        output::singleSheetRun(outputTables(), profile_.outputs(), outputShown(), *s, scannerOn_),
        bracket());
    feld_anzeigen();
    endPause();
}

void TopWindow::markierungEntfernen(const QString& slot) {
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (!s || !bracket()) return;
    // Whatever removeSheetMark() returns is shown before the repaint. The scanner pause is neither
    // set nor ended on this path.
    platform::show(output::removeSheetMark(outputTables(), profile_.outputs(), outputShown(), *s));
    feld_anzeigen();
}

void TopWindow::cmdZeitplan() {
    info_->hide();
    commands_->hide();
    // The panel is placed at the top left of the scroll area, over the draw, before it opens. The
    // command bar is hidden for that time.
    schedule_->move(scroll_->geometry().topLeft());
    schedule_->open();
}

// The panels.

void TopWindow::cmdGruppen() {
    info_->hide();
    if (!groupPanel_) return;
    // groupPanelShown() runs while the panel is still hidden, so what it does is finished when the
    // panel appears.
    groupPanelShown();
    groupPanel_->show();
    groupPanel_->raise();
}

void TopWindow::cmdInfo() {
    info_->show();
    info_->raise();
}

// The clear.

void TopWindow::cmdClear() {
    info_->hide();
    barCode8Pause_ = true;
    // Without a draw there is nothing to ask or clear, and control falls straight through to
    // endPause().
    if (drawExists()) {
        const auto choice = clearChoice();
        if (!choice) {
            // Leaving the choice only resets the flag and skips endPause(). A refusal in
            // clearConfirmed() does go through endPause().
            barCode8Pause_ = false;
            return;
        }
        if (clearConfirmed(*choice)) {
            clearDraws(*choice);
            platform::messages().timed(QStringLiteral("ERLEDIGT !"), 1000);
        }
    }
    endPause();
}

void TopWindow::clearDraws(ClearChoice choice) {
    // The group lists are emptied for every choice, also when only one sex is cleared, and before
    // the engine and the bracket are checked.
    if (groups_) groups_->emptyLists();
    // Clearing both sexes removes the tables themselves. Clearing one sex keeps them and empties
    // its partitions through the engine, because the other sex's rows are in the same bracket
    // table.
    if (choice == ClearChoice::Both) {
        removeDraws();
        area_->setResultsReachable(false);
        feld_anzeigen();
        return;
    }
    const auto e = engine();
    store::Table* b = bracket();
    if (!e || !b) return;
    // The flags of the single clears are gathered with OR so that apply() runs once. If one
    // partition changed only the bracket and the next only the players, both flags are set in the
    // end.
    engine::OpResult all;
    for (const std::string& key : sexKeys(choice == ClearChoice::Women)) {
        const auto p = engine::findPartition(*b, profile_.layout(), key).ref;
        // A key without a partition in this bracket is passed over; the others are still cleared.
        if (!p) continue;
        const engine::OpResult r = e->clearPartition(*p);
        all.bracketChanged |= r.bracketChanged;
        all.playersChanged |= r.playersChanged;
        all.occupancyChanged |= r.occupancyChanged;
    }
    apply(all);
    sexCleared();
}

std::optional<TopWindow::ClearChoice> TopWindow::clearChoice() {
    const QString both = QStringLiteral("KO-Felder männl. + weibl. löschen");
    const QString men = QStringLiteral("nur KO-Feld männlich löschen");
    const QString women = QStringLiteral("nur KO-Feld weiblich löschen");
    const QString choice =
        popupChoice(this, {both, QString(), men, women, QString(), QStringLiteral("ABBRUCH")});
    // The popup gives back the text chosen, so the same strings serve as entries and as test
    // values. Any other text, ABBRUCH among them, counts as no choice.
    if (choice == both) return ClearChoice::Both;
    if (choice == men) return ClearChoice::Men;
    if (choice == women) return ClearChoice::Women;
    return std::nullopt;
}

bool TopWindow::clearConfirmed(ClearChoice choice) {
    const QString& system = profile_.clearSystem;
    const QString what = choice == ClearChoice::Both  ? QStringLiteral(" KO-Felder m/w")
                         : choice == ClearChoice::Men ? QStringLiteral(" KO-Feld männl.")
                                                      : QStringLiteral(" KO-Feld weibl.");
    // Yes is the preset answer, and only Yes lets the clear go on. A clearSystem of "Top48" with
    // the men's choice would ask " KO-Feld männl. löschen und neu erstellen ?" after that name,
    // under a title with "TOP48".
    return platform::messages().ask(system + what + QStringLiteral(" löschen und neu erstellen ?"),
                                    QStringLiteral("ACHTUNG:  ") + system.toUpper() +
                                        QStringLiteral(" KO-Daten werden gelöscht !"),
                                    platform::Icon::Stop, platform::Buttons::YesNo,
                                    platform::Answer::Yes) == platform::Answer::Yes;
}

void TopWindow::removeDraws() {
    removeDrawTables(session_, displayDir_, {profile_.bracketTable, profile_.playersTable});
    // The changes these flags speak of belonged to the tables just removed, so they must not
    // outlive them.
    bracketChanged_ = playersChanged_ = false;
    // No match is called any more: every table is free.
    if (store::Table* o = openOccupancy()) {
        engine::clearOccupancy(*o);
        try {
            o->save();
        } catch (const store::StoreError& e) {
            // A failed save is only reported. The table window, the scanner switch and the slot
            // labels below are still brought in line with the missing draw.
            platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"),
                                      platform::Icon::Stop);
        }
        refreshTableWindow();
    }
    setScannerSwitch(false);
    for (const SlotLabelDef& s : board().slotDefs)
        if (SlotLabel* l = area_->slotLabel(s.name)) l->paint({}, kReady);
}

// The scanner button: it switches only while the draw exists, else the notice says that it
// does not.
void TopWindow::cmdBarCode() {
    const bool there = drawExists();
    // With a draw the switch flips. Without one it is set to off whatever it was before, and the
    // notice stands for 2.5 seconds.
    setScannerSwitch(there && !scannerOn_);
    if (!there) platform::messages().timed(profile_.noDrawNotice, 2500);
}

}  // namespace knockout
