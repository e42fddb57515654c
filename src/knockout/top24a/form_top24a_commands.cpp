// The command bar of the Top24 variant A window.
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "knockout/common/output_steps.h"
#include "knockout/common/popup_choice.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_board.h"
#include "knockout/top24a/top24a_commands.h"
#include "knockout/top24a/top24a_output_profile.h"
#include "knockout/top24a/top24a_tables.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/group_panel.h"
#include "knockout/top48/layouts/top48_plaetze.h"
#include "knockout/top48/part_paint.h"
#include "knockout/top48/places_list.h"
#include "knockout/top48/slot_label.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout::top24a {

namespace {

// Length of the places list; makePlacesList() skips an entry whose place lies outside 1 to this
// number.
constexpr int kPlaces = 24;

QString sexWord(Sex sex) {
    return sex == Sex::Men ? QStringLiteral("männlich") : QStringLiteral("weiblich");
}

}  // namespace

// The outputs: umpire sheets, printed draws, the HTML page and the spreadsheet of the sex on
// show. The scanner waits while they preview, ask and write; the marks of printed sheets show on
// the repaint.

output::OutputTables Form_Top24a::outputTables() {
    return {work_, bracket(), players()};
}

// The outputs take a list of sex keys. Each command passes only this one, so a run covers the sex
// on show and leaves the other sex's draws out.
QString Form_Top24a::sexKey() const {
    return sex_ == Sex::Men ? QStringLiteral("H") : QStringLiteral("D");
}

// The order here is shared by the output commands: the test for a draw returns before
// barCode8Pause_ is set, so an early exit leaves no pause behind, and endPause() comes last, after
// the repaint.
void Form_Top24a::cmdSchiriZettel() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    showSheetRun(output::batchSheetRun(outputTables(), top24aOutputs(), {sexKey()}, scannerOn_),
                 bracket());
    feld_anzeigen();
    endPause();
}

void Form_Top24a::cmdDrucken() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    showPrintRun(output::printRun(outputTables(), top24aOutputs(), {sexKey()}));
    endPause();
}

void Form_Top24a::cmdHtml() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    // A chooser set in htmlChooser_ takes the place of the save dialog.
    htmlCommand(outputTables(), top24aOutputs(), {sexKey()},
                htmlChooser_ ? htmlChooser_ : htmlSaveDialog(), this);
    feld_anzeigen();
    endPause();
}

void Form_Top24a::cmdExcel() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    // Besides setting the pause flag, this command stops timer_ itself before the workbook is
    // written.
    timer_->stop();
    workbookCommand(outputTables(), top24aOutputs(), {sexKey()});
    feld_anzeigen();
    endPause();
}

void Form_Top24a::cmdZeitplan() {
    info_->hide();
    commands_->hide();
    // geometry() is given in the coordinates of scroll_'s parent and move() works in those of
    // schedule_'s parent, so the panel lands on the corner of the draw area only while both have
    // the same parent.
    schedule_->move(scroll_->geometry().topLeft());
    schedule_->open();
}

// Prints the sheet of one slot. Text that does not parse as a slot name ends the call before the
// pause begins, just as a missing draw does.
void Form_Top24a::schiriEinzel(const QString& slot) {
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (!s || !bracket()) return;
    barCode8Pause_ = true;
    showSheetRun(
        output::singleSheetRun(outputTables(), top24aOutputs(), {sexKey()}, *s, scannerOn_),
        bracket());
    feld_anzeigen();
    endPause();
}

void Form_Top24a::markierungEntfernen(const QString& slot) {
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (!s || !bracket()) return;
    platform::show(output::removeSheetMark(outputTables(), top24aOutputs(), {sexKey()}, *s));
    feld_anzeigen();
}

// The window's own commands.

void Form_Top24a::cmdGruppen() {
    info_->hide();
    groups_->show();
    groups_->raise();
}

void Form_Top24a::cmdInfo() {
    info_->show();
    info_->raise();
}

// Rebuilds the places file from a blank list, so no name from an earlier run survives. Without an
// engine, a draw or a shown partition the blank list is still saved, and the caller can load the
// file either way.
void Form_Top24a::makePlacesList() {
    const auto e = engine();
    store::Table* b = bracket();
    const auto p = shownPartition();
    const QString path = work_.tablePath(QLatin1String(kTop24aPlaetze));
    store::Table t = top48::blankPlacesList(path, sex_, kPlaces);
    if (e && b && p) {
        for (const engine::PlaceEntry& entry : e->places(*p)) {
            // An entry without a positive player number leaves its row blank. Places count from 1
            // and rows from 0: place 1 goes to row 0, place 24 to row 23, and place 25 is skipped.
            if (entry.number <= 0 || entry.place < 1 || entry.place > kPlaces) continue;
            top48::namePlace(t, entry.place - 1, players(), entry.number, entry.name);
        }
    }
    t.save();
}

void Form_Top24a::cmdPlaetze() {
    info_->hide();
    if (!bracket()) return;
    try {
        // The blank list is written before the operator chooses, so a cancelled choice leaves an
        // empty list on disk for this sex.
        top48::blankPlacesList(work_.tablePath(QLatin1String(kTop24aPlaetze)), sex_, kPlaces)
            .save();
        barCode8Pause_ = true;
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        if (choice.isEmpty()) {
            // This exit bypasses endPause(), so it has to clear the flag itself; otherwise the
            // pause would outlast the command.
            barCode8Pause_ = false;
            return;
        }
        makePlacesList();
        // makePlacesList() returns nothing, so the saved file is the hand-over: print and export
        // both work from what was stored.
        const store::Table places =
            store::Table::load(work_.tablePath(QLatin1String(kTop24aPlaetze)));
        // Whatever non-empty choice is not the print entry goes to the spreadsheet branch, so a
        // further menu entry would need a case of its own.
        if (choice == print) {
            const platform::report::TableRows rows(places);
            platform::reportOutput().preview(platform::report::render(
                top48::layouts::placesLayout(QStringLiteral("Top24a_KO_Plaetze"),
                                             QStringLiteral("TOP 24")),
                rows));
        } else {
            platform::Workbook book = top48::placesWorkbook(
                places, QStringLiteral("TOP 24  Platzierungen (%1)").arg(sexWord(sex_)));
            platform::saveAndOpen(
                book, platform::freshExportPath(work_.dir(),
                                                QStringLiteral("Top24a_Platzierungen.xlsx")));
        }
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    // Stands after the catch block, so the pause also ends when a store error has been told.
    endPause();
}

// Two questions guard the clearing: which draws, then a confirmation naming the tournament.
// Cancelling the first leaves at once, while declining the second falls through to endPause() with
// the draws untouched.
void Form_Top24a::cmdClear() {
    info_->hide();
    barCode8Pause_ = true;
    if (drawExists()) {
        const auto choice = clearChoice();
        if (!choice) {
            barCode8Pause_ = false;
            return;
        }
        if (clearConfirmed(*choice, QStringLiteral("Top24"))) {
            clearDraws(*choice);
            platform::messages().timed(QStringLiteral("ERLEDIGT !"), 1000);
        }
    }
    endPause();
}

// Both sexes share one bracket table. Clearing one sex therefore goes through the engine and
// touches only its partition, while clearing both removes the bracket and player tables
// altogether. The group panel's lists are emptied first in either case.
void Form_Top24a::clearDraws(ClearChoice choice) {
    groups_->emptyLists();
    if (choice != ClearChoice::Both) {
        const auto e = engine();
        store::Table* b = bracket();
        if (!e || !b) return;
        const Sex sex = choice == ClearChoice::Men ? Sex::Men : Sex::Women;
        // The partition follows the operator's choice, not the sex on show: the women can be
        // cleared while the men are displayed. chooseSex(sex_) then sets up the displayed sex
        // again, even if no partition was found.
        const auto p =
            engine::findPartition(*b, engine::top24aSystem(), sex == Sex::Men ? "H" : "D").ref;
        if (p) apply(e->clearPartition(*p));
        chooseSex(sex_);
        return;
    }
    removeDraws({kTop24aKo, kTop24aSpieler});
    // With the tables gone there is no match left to enter a result for.
    area_->setResultsReachable(false);
    feld_anzeigen();
}

void Form_Top24a::cmdBarCode() {
    switchScannerWithDraw(drawExists(), QStringLiteral("noch keine Top24  Datei vorhanden !"));
}

}  // namespace knockout::top24a
