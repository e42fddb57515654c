/*
 * Carries out the output commands of the window for the discipline held in Ko8Tables. Each command
 * first checks that the bracket is open and, where it matters, that the discipline and the player
 * file exist; then it loads the players afresh and passes them with the bracket to the sheet,
 * print, HTML or spreadsheet code. Print, HTML and spreadsheet turn a store failure into a message
 * here. No state is kept between calls.
 */
#include "knockout/eight/ko8_output.h"

#include <QDir>

#include "knockout/eight/ko8_excel.h"
#include "knockout/eight/ko8_html.h"
#include "knockout/eight/ko8_print.h"
#include "knockout/eight/ko8_sheets.h"
#include "knockout/engine/ko8_layout.h"
#include "knockout/engine/partition.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/output/discipline_players.h"
#include "knockout/output/sheet_run.h"
#include "knockout/output/umpire_sheets.h"
#include "platform/messages.h"
#include "platform/report_output.h"
#include "store/store_error.h"

namespace knockout::eight {

namespace {

// A closed bracket and an unknown discipline both give an empty result, so a caller that finds a
// half may dereference t.bracket without a further test.
std::optional<engine::PartitionRef> halfOf(const Ko8Tables& t, QChar d1) {
    if (!t.bracket) return std::nullopt;
    return engine::findPartition(*t.bracket, engine::ko8System(),
                                 std::string(1, char(d1.unicode())), t.d0)
        .ref;
}

bool hasPlayerFile(const Ko8Tables& t) {
    return t.work.tableExists(QLatin1String(kTlnHpt8Tro8));
}

// The discipline's players; an empty list when the file is missing.
store::Table players(const Ko8Tables& t) {
    // The table gets its record structure before loading. A missing file therefore leaves a usable
    // list without players, and the result of the load can be ignored.
    store::Table list(QStringLiteral("Spieler.dbf"), engine::playerListRecord());
    loadDisciplinePlayers(t, list);
    return list;
}

}  // namespace

bool loadDisciplinePlayers(const Ko8Tables& t, store::Table& into) {
    // When the file is missing, the caller's table stays as it was.
    if (!hasPlayerFile(t)) return false;
    // Both draws at once: their numbers (1-8, 17-24) never meet.
    into = output::disciplinePlayerList(
        store::Table::load(t.work.tablePath(QLatin1String(kTlnHpt8Tro8))), t.d0);
    return true;
}

bool schiri_zettel(const Ko8Tables& t, bool barcodeOn, bool satz4) {
    // Without the player file no player was ever put into a draw: nothing to print.
    if (!t.bracket || !hasPlayerFile(t)) return false;
    // Both halves are needed: an empty result here means that at least one of them was not found.
    const auto halves = ko8SheetHalves(*t.bracket, t.d0, t.heading, satz4);
    if (halves.empty()) return false;
    return output::runMainConsolationBatch(
        t.work, *t.bracket,
        [&] {
            // The list is loaded when the run asks for the sheets and ends with this callback, so
            // nothing returned may keep a pointer into it.
            const store::Table list = players(t);
            return output::batchSheets(*t.bracket, halves, &list);
        },
        barcodeOn, satz4);
}

bool schiri_z_einzel(const Ko8Tables& t, QChar d1, engine::SlotName slot, bool barcodeOn,
                     bool satz4) {
    const auto half = halfOf(t, d1);
    if (!half || !hasPlayerFile(t)) return false;
    return output::runMainConsolationSingle(
        t.work, *t.bracket,
        [&] {
            const store::Table list = players(t);
            return output::singleSheet(*t.bracket, *half, slot, &list,
                                       ko8SheetSystem(*half, t.heading, satz4));
        },
        barcodeOn, satz4);
}

bool schi_m_entf_e(const Ko8Tables& t, QChar d1, engine::SlotName slot) {
    const auto half = halfOf(t, d1);
    // The test of half comes first because it also proves that the bracket pointer is not null.
    return half && output::removeMarkAndSave(*t.bracket, *half, slot);
}

void Hpt8_Tro8_Drucken(const Ko8Tables& t) {
    if (!t.bracket) return;
    try {
        const store::Table list = players(t);
        const auto data = ko8PrintData(*t.bracket, &list, t.d0, t.heading);
        if (data)
            platform::reportOutput().preview(ko8Document(*data), platform::PreviewSize::Narrow);
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

void ko8HtmlCommand(const Ko8Tables& t, const output::HtmlSaveChooser& chooser, QWidget* owner) {
    if (!t.bracket) return;
    // The proposal lies in the work folder and has no extension. An empty answer ends the command
    // before the player file is read.
    const QString chosen = chooser(QDir(t.work.dir()).filePath(ko8HtmlDefaultName(t.heading)));
    if (chosen.isEmpty()) return;
    try {
        const store::Table list = players(t);
        platform::show(Hpt8_Tro8_html(chosen, *t.bracket, &list, t.d0, t.heading, owner));
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

void ko8ExcelCommand(const Ko8Tables& t) {
    // A discipline the table does not hold ends the command silently.
    if (!halfOf(t, u'H')) return;
    // Here a missing player file stops the command with a notice, whereas print and HTML go on
    // with an empty list.
    if (!hasPlayerFile(t)) {
        platform::messages().timed(
            QStringLiteral("Teilnehmer-File: 'TLN_Hpt8_Tro8.dbf' fehlt !   Abbruch."), 1500, {},
            platform::Icon::Stop);
        return;
    }
    try {
        const store::Table list = players(t);
        Excel_Hpt8_Tro8(t.work, *t.bracket, &list, t.d0, t.heading);
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

}  // namespace knockout::eight
