// The commands the two main and consolation windows run alike: the discipline picker, the
// scanner button, the fill of a draw from the group standings, the places list and the outputs.
#include "knockout/common/command_bar.h"
#include "knockout/common/discipline_picker.h"
#include "knockout/common/draw_fill.h"
#include "knockout/common/layouts/hpt8_tro8_plaetze.h"
#include "knockout/common/main_consolation_commands.h"
#include "knockout/common/main_consolation_window.h"
#include "knockout/common/output_steps.h"
#include "knockout/common/places_table.h"
#include "knockout/common/popup_choice.h"
#include "knockout/common/settings_panel.h"
#include "knockout/engine/top48_work_tables.h"
#include "platform/messages.h"
#include "platform/program_flags.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "store/store_error.h"

namespace knockout {

// The base version closes everything and returns true, so a false can come only from a window's
// override. Callers must stop on false before they pause the scanner or touch a table. With
// keepSettings the settings panel is left as it stands.
bool MainConsolationWindow::commonStart(bool keepSettings) {
    info_->hide();
    groupBar_->hide();
    if (!keepSettings) settings_->hide();
    form_akcode_schliessen();
    return true;
}

void MainConsolationWindow::cmdDisziplin() {
    if (!commonStart()) return;
    auto* picker =
        Hpt_Tro_AkCode::openFor(Hpt_Tro_AkCode::Mode::Disziplin, system_.kind, *this, this);
    // The offset is the picker's own height upwards from the top left corner of commands_, so a
    // picker 200 pixels high starts 200 pixels above it and ends at its upper edge.
    if (picker) picker->move(commands_->mapToGlobal(QPoint(0, -picker->height())));
}

void MainConsolationWindow::cmdBarCode() {
    if (!commonStart()) return;
    scannerOn_ = !scannerOn_;
    // The program-wide flag follows the window's own switch before the switch is applied, because
    // both windows share it; setting only one would leave them disagreeing.
    platform::flags().BarCode8_16aktiv = scannerOn_;
    BarCode_aktivieren();
}

// The group menu.

void MainConsolationWindow::cmdRuvDef() {
    groupAssignmentCommand(system_.kind, *this, bracket(), !noDiscipline(), this, groupBar_);
}

// Runs in a fixed order: permission, pause, the draw brought into view, the question about an
// existing draw, clearing, filling, repaint. Nothing is cleared or filled until the operator's
// answer is known.
void MainConsolationWindow::fillFromGroups(
    bool mainDraw, const std::function<std::optional<engine::PartitionRef>()>& show,
    const std::function<void()>& beforeClear, const std::function<store::Table*()>& players) {
    if (!drawBuildingAllowed(system_.kind, work_, !noDiscipline(), bracket(), groupBar_)) return;
    // From here on every way out has to pass endPause, or the scanner would stay paused; the
    // refusal above returns before the pause and needs none.
    barCode8Pause_ = true;
    const auto half = show();
    if (!half) {
        endPause();
        return;
    }
    store::Table& b = *bracket();
    const Rebuild rebuild = askRebuild(b, *half, system_.drawSize, mainDraw);
    if (rebuild == Rebuild::Keep) {
        endPause();
        return;
    }
    // Clearing has to come before the fill, which would otherwise lose the qualifiers it had just
    // entered. An answer that is neither Keep nor Replace goes straight to the fill.
    if (rebuild == Rebuild::Replace) {
        // The draw as freshly built: its calls give their tables back, results and plans go; the
        // other draw and the other window's tables keep theirs.
        beforeClear();
        onPartition(
            [](engine::Engine& e, const engine::PartitionRef& h) { return e.clearPartition(h); });
    }
    try {
        // The participant file is handed over as a function, not as an open table, so getting it
        // is left to the fill.
        const std::vector<platform::Message> messages = fillFromStandings(
            work_, system_.kind, mainDraw, aktivD0_, Ueberschrift(), players, b, *half);
        showMessages(messages);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    // Reached after a store failure too: the draw may already be cleared or partly filled, so it
    // is marked as changed and repainted in either case.
    bracketChanged_ = true;
    feld_anzeigen();
    endPause();
}

// The places list and the certificates.

void MainConsolationWindow::pausedCommand(const std::function<void()>& work, bool repaint) {
    // The checks come before the pause and can simply return. The work may return early or throw a
    // StoreError; both still lead to the closing of the occupancy and the end of the pause.
    if (!commonStart()) return;
    if (refusedWithoutDiscipline() || !bracket()) return;
    barCode8Pause_ = true;
    try {
        work();
    } catch (const store::StoreError& err) {
        platform::messages().tell(err.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
    }
    closeOccupancy();
    if (repaint) feld_anzeigen();
    endPause();
}

void MainConsolationWindow::placesCommand(
    const QString& header, const std::function<std::optional<PlacesFill>()>& prepare) {
    // Capturing by reference is sound here because pausedCommand runs the work before it returns,
    // while header and prepare still exist.
    pausedCommand([&] {
        const QString path = work_.tablePath(QLatin1String(kTop24Plaetze));
        // Made anew before the choice, so that a cancelled menu leaves the empty table too.
        store::Table places = engine::blankPlacesTable(path, system_.drawSize);
        places.save();
        const QString print = QStringLiteral("Ausdruck auf Drucker");
        const QString excel = QStringLiteral("Export nach Excel");
        const QString choice = popupChoice(this, {print, QString(), excel});
        const auto e = engine(nullptr, nullptr);
        // Runs before the choice is looked at, so whatever prepare does also happens when the menu
        // was cancelled.
        const std::optional<PlacesFill> fill = prepare();
        if (choice.isEmpty() || !e || !fill) return;
        (*fill)(places, *e);
        // The second save stores the filled list over the empty one saved above; the report and
        // the workbook are then both made from this same table.
        places.save();
        if (choice == print) {
            const platform::report::TableRows rows(places);
            platform::reportOutput().preview(
                platform::report::render(layouts::hpt8Tro8Plaetze(), rows));
        } else {
            platform::Workbook book = mainConsolationPlacesWorkbook(places, header);
            platform::saveAndOpen(
                book, platform::freshExportPath(work_.dir(), QStringLiteral("KO_Plaetze.xlsx")));
        }
    });
}

// The outputs.

output::OutputTables MainConsolationWindow::outputTables() {
    return {work_, bracket()};
}

// For example, the consolation draw of discipline 3 under the heading " Einzel " gives "D", 3 and
// "Einzel".
output::Shown MainConsolationWindow::outputShown(bool mainDraw) {
    return {mainDraw ? QStringLiteral("H") : QStringLiteral("D"), aktivD0_,
            Ueberschrift().trimmed()};
}

void MainConsolationWindow::outputCommand(bool needsBracket, const std::function<void()>& run) {
    if (!commonStart()) return;
    // The bracket table is asked for only where the button needs it; without that need a missing
    // table does not stop the command.
    if (refusedWithoutDiscipline() || (needsBracket && !bracket())) return;
    barCode8Pause_ = true;
    run();
    feld_anzeigen();
    endPause();
}

void MainConsolationWindow::cmdSchiriZettel() {
    // Passing false lets the sheets run without a bracket table, so the tables handed over may
    // then hold a null bracket. The last argument is true only for four winning games, not for 3
    // or 2.
    outputCommand(false, [this] {
        showSheetRun(output::batchSheetRun(outputTables(), system_.outputs, batchShown(),
                                           scannerOn_, saetze_ == 4),
                     bracket());
    });
}

void MainConsolationWindow::cmdDrucken() {
    outputCommand(system_.outputsNeedBracket, [this] {
        showPrintRun(output::printRun(outputTables(), system_.outputs, batchShown()));
    });
}

void MainConsolationWindow::cmdHtml() {
    outputCommand(system_.outputsNeedBracket, [this] {
        htmlCommand(outputTables(), system_.outputs, batchShown(),
                    htmlChooser_ ? htmlChooser_ : htmlSaveDialog(), this);
    });
}

void MainConsolationWindow::cmdExcel() {
    outputCommand(system_.outputsNeedBracket,
                  [this] { workbookCommand(outputTables(), system_.outputs, batchShown()); });
}

// Works without commonStart and without the pause, so open panels stay open, and without a
// discipline it returns silently instead of telling the operator. A slot name that cannot be
// parsed prints nothing, but the draws are still repainted.
void MainConsolationWindow::singleSheet(const output::Shown& shown, const QString& slot) {
    if (noDiscipline()) return;
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    if (s)
        showSheetRun(output::singleSheetRun(outputTables(), system_.outputs, shown, *s, scannerOn_,
                                            saetze_ == 4),
                     bracket());
    feld_anzeigen();
}

void MainConsolationWindow::removeMark(const output::Shown& shown, const QString& slot) {
    if (noDiscipline()) return;
    const auto s = engine::SlotName::parse(slot.trimmed().toStdString());
    // Blanks around the slot name were trimmed before parsing; a name that still does not parse
    // leaves the mark alone and only the repaint follows.
    if (s) platform::show(output::removeSheetMark(outputTables(), system_.outputs, shown, *s));
    feld_anzeigen();
}

}  // namespace knockout
