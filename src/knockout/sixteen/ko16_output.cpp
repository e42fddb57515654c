#include "knockout/sixteen/ko16_output.h"

#include <QDir>

#include "knockout/engine/ko16_layout.h"
#include "knockout/engine/partition.h"
#include "knockout/engine/player_list_record.h"
#include "knockout/output/discipline_players.h"
#include "knockout/output/sheet_run.h"
#include "knockout/output/umpire_sheets.h"
#include "knockout/sixteen/ko16_excel.h"
#include "knockout/sixteen/ko16_html.h"
#include "knockout/sixteen/ko16_print.h"
#include "knockout/sixteen/ko16_sheets.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "store/store_error.h"

namespace knockout::sixteen {

namespace {

QString playerFile(QChar d1) {
    return d1 == u'H' ? QStringLiteral("TLN_Haupt") : QStringLiteral("TLN_Trost");
}

std::optional<engine::PartitionRef> halfOf(const Ko16Tables& t) {
    if (!t.bracket) return std::nullopt;
    return engine::findPartition(*t.bracket, engine::ko16System(),
                                 std::string(1, char(t.d1.unicode())), t.d0)
        .ref;
}

// The players of the shown draw; an empty list when the file is missing.
store::Table drawPlayers(const Ko16Tables& t) {
    store::Table list(QStringLiteral("Spieler.dbf"), engine::playerListRecord());
    loadDrawPlayers(t, list);
    return list;
}

}  // namespace

bool loadDrawPlayers(const Ko16Tables& t, store::Table& into) {
    const QString file = playerFile(t.d1);
    if (!t.work.tableExists(file)) return false;
    into = output::disciplinePlayerList(store::Table::load(t.work.tablePath(file)), t.d0);
    return true;
}

bool schiri_zettel(const Ko16Tables& t, bool barcodeOn, bool satz4) {
    const auto part = halfOf(t);
    // Without the player file no player was ever put into the draw: nothing to print.
    if (!part || !t.work.tableExists(playerFile(t.d1))) return false;
    return output::runMainConsolationBatch(
        t.work, *t.bracket,
        [&] {
            const store::Table players = drawPlayers(t);
            return output::batchSheets(*t.bracket, *part, &players,
                                       ko16SheetSystem(*part, t.heading, satz4));
        },
        barcodeOn, satz4);
}

bool schiri_z_einzel(const Ko16Tables& t, engine::SlotName slot, bool barcodeOn, bool satz4) {
    const auto part = halfOf(t);
    if (!part || !t.work.tableExists(playerFile(t.d1))) return false;
    return output::runMainConsolationSingle(
        t.work, *t.bracket,
        [&] {
            const store::Table players = drawPlayers(t);
            return output::singleSheet(*t.bracket, *part, slot, &players,
                                       ko16SheetSystem(*part, t.heading, satz4));
        },
        barcodeOn, satz4);
}

bool schi_m_entf_e(const Ko16Tables& t, engine::SlotName slot) {
    const auto part = halfOf(t);
    return part && output::removeMarkAndSave(*t.bracket, *part, slot);
}

void Hpt_Tro_Drucken(const Ko16Tables& t) {
    if (!t.bracket) return;
    try {
        const store::Table players = drawPlayers(t);
        const auto data = ko16PrintData(*t.bracket, &players, t.d0, t.d1, t.heading.trimmed());
        if (!data) return;
        for (const auto& doc : ko16Documents(*data))
            platform::reportOutput().preview(doc, platform::PreviewSize::Narrow);
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

void ko16HtmlCommand(const Ko16Tables& t, const Ko16HtmlChooser& chooser, QWidget* owner) {
    if (!t.bracket) return;
    const QString chosen =
        chooser(QDir(t.work.dir()).filePath(ko16HtmlDefaultName(t.heading, t.d1)));
    if (chosen.isEmpty()) return;
    try {
        const store::Table players = drawPlayers(t);
        platform::show(ko16_html(chosen, *t.bracket, &players, t.d1, t.d0, t.heading, owner));
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

void ko16ExcelCommand(const Ko16Tables& t) {
    if (!t.bracket) return;
    try {
        const store::Table players = drawPlayers(t);
        Excel_Hpt_Tro(t.work, *t.bracket, &players, t.d1, t.d0, t.heading);
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

}  // namespace knockout::sixteen
