/*
 * Turns the open bracket table and a system's profile into umpire sheets, printed draws, an HTML
 * page or a workbook. Commands that read the bracket through OutputTables return early when none
 * is open, then take their players from a short-lived Players object and pass both tables to the
 * writers. The two sheet commands meet in makeReady, which fills the sheet table and renders its
 * pages. Marking is a step of its own, markSheetsPrinted, which takes the finished run so that it
 * can wait for the operator's answer. Store errors caught on the way come back as failure
 * outcomes.
 */
#include "knockout/output/output_commands.h"

#include <QDate>
#include <QDir>

#include "knockout/output/discipline_players.h"
#include "knockout/output/html_writer.h"
#include "knockout/output/layouts/umpire_layouts.h"
#include "knockout/output/print_writer.h"
#include "knockout/output/xlsx_writer.h"
#include "platform/report_engine.h"
#include "platform/report_table_rows.h"
#include "platform/spreadsheet_export.h"
#include "store/store_error.h"

namespace knockout::output {

namespace {

// The player list the commands read: the window's, else the file when it is there, as a player
// list of the shown discipline where the file holds every discipline.
class Players {
  public:
    // Loading can throw a StoreError, so the commands construct this inside their try block. With
    // neither an open list nor a file it stays empty and get() returns null.
    Players(const OutputTables& t, const OutputProfile& p, const Shown& shown) : given_(t.players) {
        const QString file = p.players.fileFor(shown);
        if (given_ || !t.work.tableExists(file)) return;
        store::Table table = store::Table::load(t.work.tablePath(file));
        loaded_ = p.players.disciplines ? disciplinePlayerList(table, shown.d0) : std::move(table);
    }
    // The pointer may lead into loaded_, so it must not be used after this object is gone; the
    // commands keep a named local for that reason.
    const store::Table* get() const { return given_ ? given_ : (loaded_ ? &*loaded_ : nullptr); }

  private:
    const store::Table* given_;
    std::optional<store::Table> loaded_;
};

platform::Outcome failure(const store::StoreError& e) {
    return platform::refused(
        platform::toTell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop));
}

// Empty when the bracket holds no such partition in the shown discipline; callers test it before
// dereferencing.
std::optional<engine::PartitionRef> partOf(const store::Table& bracket, const OutputProfile& p,
                                           PartOf part, const Shown& shown) {
    return engine::findPartition(bracket, *p.layout, partKey(part, shown), shown.d0).ref;
}

// The sheets need the player file where the profile says so: without it no player was ever
// put into the draw.
bool sheetsPossible(const OutputTables& t, const OutputProfile& p, const Shown& shown) {
    // Where the profile needs the file, an open player list does not replace it: the file itself
    // must be in the folder.
    return t.bracket && (!p.players.sheetsNeedFile || t.work.tableExists(p.players.fileFor(shown)));
}

// The sheet table anew with the run's sheets, and the pages of its rows.
void makeReady(SheetRun& run, const OutputTables& t, const OutputProfile& p, bool barcodeOn,
               bool satz4, const QString& question) {
    // A profile without a sheet table still needs a path to construct one; the fallback name
    // serves for that, and the save below is skipped.
    const QString name = p.sheets.table.isEmpty() ? QStringLiteral("Zettel") : p.sheets.table;
    store::Table zettel(t.work.tablePath(name), *p.sheets.record);
    fillSheetTable(zettel, run.sheets);
    // Saved before the test for an empty run, so a run without sheets is written to the stored
    // table as well.
    if (!p.sheets.table.isEmpty()) zettel.save();
    if (run.sheets.empty()) {
        run.outcome =
            platform::refused(platform::toTell(QStringLiteral("Keine Schiedsrichter-Zettel !!")));
        return;
    }
    // Codes appear only when both the window's switch and the profile allow them: barcodeOn true
    // with barcodes false still gives the plain layout.
    run.pages = platform::report::render(sheetLayout(barcodeOn && p.sheets.barcodes, satz4),
                                         platform::report::TableRows(zettel));
    run.question = question;
    // A default Outcome counts as done, while a SheetRun starts as not done. Every earlier return
    // therefore leaves the run not done, and only reaching this point turns it.
    run.outcome = {};
}

}  // namespace

// satz4 is decided first and the codes second, so the four flag combinations give four different
// layouts.
platform::report::Layout sheetLayout(bool withCodes, bool satz4) {
    namespace l = layouts;
    if (satz4)
        return l::knockoutSlipLayout(withCodes ? QStringLiteral("ko_schiri4_Hpt_Tro_Code")
                                               : QStringLiteral("ko_schiri4_Hpt_Tro"),
                                     4, withCodes);
    return withCodes ? l::Top48_schiri3_Code() : l::Top48_schiri3();
}

// Each partition of the batch must be found before any sheet is built; if one of two draws is
// missing, the whole batch returns not done and without a message. A store error can strike after
// run.sheets is filled, so the outcome tells whether the run is usable, not the list.
SheetRun batchSheetRun(const OutputTables& t, const OutputProfile& p, const Shown& shown,
                       bool barcodeOn, bool satz4) {
    SheetRun run;
    if (!sheetsPossible(t, p, shown)) return run;
    std::vector<SheetHalf> halves;
    for (PartOf part : p.sheets.batch) {
        const auto ref = partOf(*t.bracket, p, part, shown);
        if (!ref) return run;
        halves.push_back({*ref, p.sheets.system(*ref, shown.heading, satz4)});
    }
    try {
        const Players players(t, p, shown);
        run.sheets = batchSheets(*t.bracket, halves, players.get());
        makeReady(run, t, p, barcodeOn, satz4,
                  QStringLiteral("Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?"));
    } catch (const store::StoreError& e) {
        run.outcome = failure(e);
    }
    return run;
}

// Works on the shown partition alone, whatever the profile's batch says. A slot that yields no
// sheet returns not done and silent, unlike the empty batch, which is told to the operator.
SheetRun singleSheetRun(const OutputTables& t, const OutputProfile& p, const Shown& shown,
                        engine::SlotName slot, bool barcodeOn, bool satz4) {
    SheetRun run;
    if (!sheetsPossible(t, p, shown)) return run;
    const auto part = partOf(*t.bracket, p, PartOf::Shown, shown);
    if (!part) return run;
    try {
        const Players players(t, p, shown);
        const auto one = singleSheet(*t.bracket, *part, slot, players.get(),
                                     p.sheets.system(*part, shown.heading, satz4));
        if (!one) return run;
        run.sheets = {one->sheet};
        // The question travels with the run: a pair that is not to be marked gets an empty one,
        // and the window then asks nothing.
        makeReady(run, t, p, barcodeOn, satz4,
                  one->askToMark
                      ? QStringLiteral("Soll die Spiel-Paarung als ausgedruckt markiert werden ?")
                      : QString());
    } catch (const store::StoreError& e) {
        run.outcome = failure(e);
    }
    return run;
}

// The table is saved only when markPrinted reports a change; otherwise the result is not done,
// without a message.
platform::Outcome markSheetsPrinted(store::Table& bracket, const SheetRun& run) {
    if (!markPrinted(bracket, run.sheets)) return {false, {}};
    try {
        bracket.save();
    } catch (const store::StoreError& e) {
        return failure(e);
    }
    return {};
}

platform::Outcome removeSheetMark(const OutputTables& t, const OutputProfile& p, const Shown& shown,
                                  engine::SlotName slot) {
    if (!t.bracket) return {false, {}};
    const auto part = partOf(*t.bracket, p, PartOf::Shown, shown);
    // The order matters: the partition is tested first because removeMark dereferences it.
    if (!part || !removeMark(*t.bracket, *part, slot)) return {false, {}};
    try {
        t.bracket->save();
    } catch (const store::StoreError& e) {
        // The mark is gone from the open table all the same.
        return {true, failure(e).messages};
    }
    return {};
}

// Without an open bracket the default PrintRun comes back, which counts as done but has no pages,
// so callers must look at the pages too.
PrintRun printRun(const OutputTables& t, const OutputProfile& p, const Shown& shown) {
    if (!t.bracket) return {};
    try {
        const Players players(t, p, shown);
        return {{}, printDocuments(p, printPictures(p, *t.bracket, players.get(), shown))};
    } catch (const store::StoreError& e) {
        return {failure(e), {}};
    }
}

// Only joins the working folder with the profile's file name; the bracket is not consulted, so a
// path is proposed even when none is open.
QString proposedHtmlPath(const OutputTables& t, const OutputProfile& p, const Shown& shown) {
    return QDir(t.work.dir()).filePath(p.html.fileName(shown));
}

platform::Outcome writeHtmlPage(const OutputTables& t, const OutputProfile& p, const Shown& shown,
                                const QString& chosenPath, QWidget* echoOwner) {
    if (!t.bracket) return {false, {}};
    try {
        const Players players(t, p, shown);
        return writeDrawsPage(p, chosenPath, *t.bracket, players.get(), shown, echoOwner);
    } catch (const store::StoreError& e) {
        return failure(e);
    }
}

// The early returns for a missing bracket, a missing partition or an unfilled sheet keep the
// default outcome, which counts as done. Whether there is something to save shows only in
// run.book.
WorkbookRun workbookRun(const OutputTables& t, const OutputProfile& p, const Shown& shown) {
    WorkbookRun run;
    if (!t.bracket) return run;
    for (PartOf part : p.xlsx.parts)
        if (!partOf(*t.bracket, p, part, shown)) return run;
    // Tests the file even when the window has its player list open. The notice is timed and closes
    // after 1500 ms; a profile with an empty text skips the test and goes on without the file.
    if (!p.players.workbookNeedsFile.isEmpty() && !t.work.tableExists(p.players.fileFor(shown))) {
        platform::Message m =
            platform::toTell(p.players.workbookNeedsFile, {}, platform::Icon::Stop);
        m.kind = platform::Message::Kind::Timed;
        m.timeoutMs = 1500;
        run.outcome = platform::refused(m);
        return run;
    }
    try {
        const Players players(t, p, shown);
        platform::Workbook book;
        if (!fillDrawSheet(book.sheet(), p, *t.bracket, players.get(), shown, QDate::currentDate()))
            return run;
        run.path = platform::freshExportPath(t.work.dir(), p.xlsx.fileName(shown));
        // The book is handed over last, so a store error or a sheet that was not filled leaves
        // run.book empty.
        run.book = std::move(book);
    } catch (const store::StoreError& e) {
        run.outcome = failure(e);
    }
    return run;
}

}  // namespace knockout::output
