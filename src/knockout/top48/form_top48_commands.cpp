// The command bar of the Top48 window.
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "knockout/common/output_steps.h"
#include "knockout/common/popup_choice.h"
#include "knockout/common/schedule_panel.h"
#include "knockout/common/tisch48_belegung.h"
#include "knockout/engine/table_occupancy.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/top48/command_bar.h"
#include "knockout/top48/draw_area.h"
#include "knockout/top48/form_top48.h"
#include "knockout/top48/group_panel.h"
#include "knockout/top48/layouts/top48_plaetze.h"
#include "knockout/top48/places_list.h"
#include "knockout/top48/slot_label.h"
#include "knockout/top48/top48_output_profile.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "shell/display_feed.h"
#include "store/store_error.h"

namespace knockout::top48 {

using engine::kTop48;
using engine::kTop48Spieler;
using engine::kTop48Tisch;

// The outputs: umpire sheets, printed draws, the HTML page and the spreadsheet. The scanner
// waits while they preview, ask and write; the marks of printed sheets show on the repaint.

output::OutputTables Form_Top48::outputTables() {
    // The bracket is passed on as it comes, null included, so the commands check it before they
    // call this.
    return {work_, bracket(), players()};
}

output::Shown Form_Top48::outputShown() const {
    return {QString::fromStdString(part_.key())};
}

void Form_Top48::cmdSchiriZettel() {
    info_->hide();
    if (!bracket()) return;
    // Set only after the bracket check, so the early return leaves no pause behind; endPause
    // closes it after the repaint.
    barCode8Pause_ = true;
    showSheetRun(output::batchSheetRun(outputTables(), top48Outputs(), outputShown(), scannerOn_),
                 bracket());
    feld_anzeigen();
    endPause();
}

void Form_Top48::cmdDrucken() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    // No repaint follows here, as a printed draw sets no sheet marks to show.
    showPrintRun(output::printRun(outputTables(), top48Outputs(), outputShown()));
    endPause();
}

void Form_Top48::cmdHtml() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    // A chooser that has been set takes the place of the save dialog.
    htmlCommand(outputTables(), top48Outputs(), outputShown(),
                htmlChooser_ ? htmlChooser_ : htmlSaveDialog(), this);
    feld_anzeigen();
    endPause();
}

void Form_Top48::cmdExcel() {
    info_->hide();
    if (!bracket()) return;
    barCode8Pause_ = true;
    // Stopped besides the pause flag, so that no timeout of it falls into the export.
    timer_->stop();
    workbookCommand(outputTables(), top48Outputs(), outputShown());
    feld_anzeigen();
    endPause();
}

void Form_Top48::cmdZeitplan() {
    info_->hide();
    commands_->hide();
    schedule_->move(scroll_->geometry().topLeft());
    schedule_->open();
}

void Form_Top48::schiriEinzel(const QString& slot) {
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    // Text that is no slot name ends the call without a message, before any pause is set.
    if (!s || !bracket()) return;
    barCode8Pause_ = true;
    showSheetRun(
        output::singleSheetRun(outputTables(), top48Outputs(), outputShown(), *s, scannerOn_),
        bracket());
    feld_anzeigen();
    endPause();
}

void Form_Top48::markierungEntfernen(const QString& slot) {
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (!s || !bracket()) return;
    // The outcome is told first and the repaint follows in either case, so the slot shows what the
    // table holds even after a failure.
    platform::show(output::removeSheetMark(outputTables(), top48Outputs(), outputShown(), *s));
    feld_anzeigen();
}

// The window's own commands.

void Form_Top48::cmdGruppen() {
    info_->hide();
    groups_->show();
    groups_->raise();
}

void Form_Top48::cmdInfo() {
    info_->show();
    info_->raise();
}

void Form_Top48::cmdPlaetze() {
    info_->hide();
    store::Table* b = bracket();
    if (!b) return;
    const auto e = engine();
    if (!e) return;
    // Read once, so that the blank list, the filled list and the workbook all deal with the same
    // sex.
    const Sex sex = part_.sex;
    barCode8Pause_ = true;
    try {
        const QString path = work_.tablePath(QLatin1String(engine::kTop48Plaetze));
        // Written before the choice is asked, so leaving the popup without choosing leaves the
        // blank list on disk.
        blankPlacesList(path, sex).save();
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        // This way out skips the endPause at the end, so the pause flag is taken back by hand.
        if (choice.isEmpty()) {
            barCode8Pause_ = false;
            return;
        }
        store::Table places = placesList(path, *e, *b, players(), sex);
        places.save();
        // Only two choices can arrive here, so whatever is not the printout is the export.
        if (choice == print) {
            const platform::report::TableRows rows(places);
            platform::reportOutput().preview(
                platform::report::render(layouts::top48Plaetze(), rows));
        } else {
            platform::Workbook book = placesWorkbook(places, sex);
            platform::saveAndOpen(
                book,
                platform::freshExportPath(work_.dir(), QStringLiteral("Top48_Platzierungen.xlsx")));
        }
    } catch (const store::StoreError& err) {
        // A table that cannot be read or written is reported here and control goes on to endPause,
        // so a failure does not leave the scanner paused.
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    endPause();
}

void Form_Top48::cmdClear() {
    info_->hide();
    barCode8Pause_ = true;
    if (top48Exists()) {
        const auto choice = clearChoice();
        if (!choice) {
            barCode8Pause_ = false;
            return;
        }
        if (clearConfirmed(*choice, QStringLiteral("Top48"))) {
            groups_->emptyLists();
            // Both sexes together means removing the bracket and player tables themselves; a
            // single sex is cleared inside them, so that the other keeps its draw.
            if (*choice == ClearChoice::Both) {
                removeDraws({kTop48, kTop48Spieler});
                feld_anzeigen();
            } else {
                clearSex(*choice == ClearChoice::Men ? Sex::Men : Sex::Women);
            }
            // Asked again because the removal above may have taken the draw away, and without one
            // no result label may be reached.
            if (!top48Exists()) area_->setResultsReachable(false);
            platform::messages().timed(QStringLiteral("ERLEDIGT !"), 1000);
        }
    }
    endPause();
}

void Form_Top48::clearSex(Sex sex) {
    const auto e = engine();
    store::Table* b = bracket();
    if (!e || !b) return;
    // Gathers the changes of both halves so that apply runs once. If only the second half touched
    // the player list, playersChanged is still true at the end.
    engine::OpResult all;
    for (const Half half : {Half::Upper, Half::Lower}) {
        const auto p = engine::findPartition(*b, engine::top48System(), Part{sex, half}.key()).ref;
        // A half without a partition is passed over and the other one is still cleared.
        if (!p) continue;
        const engine::OpResult r = e->clearPartition(*p);
        all.bracketChanged |= r.bracketChanged;
        all.playersChanged |= r.playersChanged;
        all.occupancyChanged |= r.occupancyChanged;
    }
    part_.half = Half::Upper;
    // Taken from the part on show, not from the sex being cleared: clearing the women while the
    // men are on show resets the group panel for the men.
    const bool women = part_.sex == Sex::Women;
    apply(all);
    groups_->reset(women);
    // Comes after apply, so the upper half is painted from the cleared tables.
    chooseHalf(Half::Upper);
}

void Form_Top48::cmdBarCode() {
    switchScannerWithDraw(top48Exists(), QStringLiteral("noch keine Top48  Datei vorhanden !"));
}

}  // namespace knockout::top48
