/*
 * Takes umpire sheets from a window's make function through buffer, preview and question to the
 * saved printed marks. Both run functions call make inside their try block, so a store error
 * raised while the sheets are made is told like one from writing or saving. The buffer has to be
 * written before the preview, which renders the rows of that same table. Marks go into the bracket
 * only after a Yes, and from the same sheets that were previewed.
 */
#include "knockout/output/sheet_run.h"

#include "knockout/output/layouts/umpire_layouts.h"
#include "knockout/output/top24_zettel.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"

namespace knockout::output {

void previewSheetTable(const store::Table& sheets, const platform::report::Layout& layout) {
    platform::reportOutput().preview(
        platform::report::render(layout, platform::report::TableRows(sheets)),
        platform::PreviewSize::Narrow);
}

bool askToMarkPrinted(const QString& question) {
    return platform::messages().ask(question, QStringLiteral("Markierung der Spielpaarung:"),
                                    platform::Icon::Question,
                                    platform::Buttons::YesNo) == platform::Answer::Yes;
}

bool markPrintedAndSave(store::Table& bracket, const std::vector<UmpireSheet>& sheets) {
    if (!markPrinted(bracket, sheets)) return false;
    bracket.save();
    return true;
}

void tellStoreFailure(const store::StoreError& e) {
    platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
}

platform::report::Layout mainConsolationSlipLayout(bool barcodeOn, bool satz4) {
    namespace l = layouts;
    // Four winning games have one slip layout whose name and code flag change with the scanner;
    // with satz4 set and barcodeOn false it is "ko_schiri4_Hpt_Tro" with 4 and no codes. Otherwise
    // the Top48 slips are used.
    if (satz4)
        return l::knockoutSlipLayout(barcodeOn ? QStringLiteral("ko_schiri4_Hpt_Tro_Code")
                                               : QStringLiteral("ko_schiri4_Hpt_Tro"),
                                     4, barcodeOn);
    return barcodeOn ? l::Top48_schiri3_Code() : l::Top48_schiri3();
}

store::Table writeTop24Zettel(const store::WorkFolder& work,
                              const std::vector<UmpireSheet>& sheets) {
    store::Table zettel(work.tablePath(QLatin1String(kTop24Zettel)), top24ZettelRecord());
    fillSheetTable(zettel, sheets);
    zettel.save();
    return zettel;
}

bool runMainConsolationBatch(const store::WorkFolder& work, store::Table& bracket,
                             const std::function<std::vector<UmpireSheet>()>& make, bool barcodeOn,
                             bool satz4) {
    try {
        const auto sheets = make();
        // Written before the test for an empty list, so a run without sheets also replaces the
        // rows of the run before.
        const store::Table zettel = writeTop24Zettel(work, sheets);
        if (sheets.empty()) {
            platform::messages().tell(QStringLiteral("Keine Schiedsrichter-Zettel !!"));
            return false;
        }
        previewSheetTable(zettel, mainConsolationSlipLayout(barcodeOn, satz4));
        if (!askToMarkPrinted(
                QStringLiteral("Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?")))
            return false;
        return markPrintedAndSave(bracket, sheets);
    } catch (const store::StoreError& e) {
        tellStoreFailure(e);
        return false;
    }
}

bool runMainConsolationSingle(const store::WorkFolder& work, store::Table& bracket,
                              const std::function<std::optional<SingleSheet>()>& make,
                              bool barcodeOn, bool satz4) {
    try {
        const auto one = make();
        // Without a sheet the command ends silently, and unlike in the batch the buffer keeps its
        // earlier rows.
        if (!one) return false;
        previewSheetTable(writeTop24Zettel(work, {one->sheet}),
                          mainConsolationSlipLayout(barcodeOn, satz4));
        // askToMark is tested first, so a pair that is not to be marked is still previewed but
        // brings no question.
        if (!one->askToMark || !askToMarkPrinted(QStringLiteral(
                                   "Soll die Spiel-Paarung als ausgedruckt markiert werden ?")))
            return false;
        return markPrintedAndSave(bracket, {one->sheet});
    } catch (const store::StoreError& e) {
        tellStoreFailure(e);
        return false;
    }
}

bool removeMarkAndSave(store::Table& bracket, const engine::PartitionRef& part,
                       engine::SlotName slot) {
    if (!removeMark(bracket, part, slot)) return false;
    // Only the save is guarded here. The result says that a mark was taken out of the open table,
    // so it stays true when the save fails and the failure has been told.
    try {
        bracket.save();
    } catch (const store::StoreError& e) {
        tellStoreFailure(e);
    }
    return true;
}

}  // namespace knockout::output
