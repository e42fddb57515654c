#include "knockout/top24b/top24b_output.h"

#include <QDir>
#include <optional>

#include "knockout/engine/partition.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/layouts/umpire_layouts.h"
#include "knockout/output/sheet_commands.h"
#include "knockout/output/umpire_sheets.h"
#include "knockout/top24b/top24b_excel.h"
#include "knockout/top24b/top24b_html.h"
#include "knockout/top24b/top24b_print.h"
#include "knockout/top24b/top24b_sheets.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "store/store_error.h"

namespace knockout::top24b {

namespace {

const char* const kPlayerList = "Top24Spieler";
const char* const kSheetBuffer = "Top24Zettel";

// The player list the commands read: the window's, else the file when it is there.
class Players : public output::CommandPlayers {
  public:
    explicit Players(const Top24bTables& t)
        : CommandPlayers(t.work, t.players, QLatin1String(kPlayerList)) {}
};

std::optional<engine::PartitionRef> partOf(const store::Table& bracket, const QString& sex) {
    return engine::findPartition(bracket, engine::top24bSystem(), sex.toStdString()).ref;
}

// These sheets carry no barcode: always the plain label layout.
output::SheetCommand sheetCommand(const Top24bTables& t) {
    return {.work = t.work,
            .bracket = t.bracket,
            .players = t.players,
            .playerList = QLatin1String(kPlayerList),
            .buffer = QLatin1String(kSheetBuffer),
            .bufferLayout = &engine::top48ZettelRecord(),
            .preview = [](const store::Table& zettel) {
                platform::reportOutput().preview(
                    platform::report::render(output::layouts::Top48_schiri3(),
                                             platform::report::TableRows(zettel)),
                    platform::PreviewSize::Narrow);
            }};
}

}  // namespace

QString top24bSex(int ko48Teil) {
    return ko48Teil < 48 ? QStringLiteral("H") : QStringLiteral("D");
}

bool schiri_zettel(const Top24bTables& t, const QString& sex) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, sex);
    if (!part) return false;
    return output::printBatchSheets(sheetCommand(t), *part,
                                    top24bSheetSystem(*part, SheetRun::Batch));
}

bool schiri_z_einzel(const Top24bTables& t, const QString& sex, engine::SlotName slot) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, sex);
    if (!part) return false;
    return output::printSingleSheet(sheetCommand(t), *part, slot,
                                    top24bSheetSystem(*part, SheetRun::Single));
}

bool schi_m_entf_e(const Top24bTables& t, const QString& sex, engine::SlotName slot) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, sex);
    return part && output::removeSheetMark(*t.bracket, *part, slot);
}

void ko24_Drucken(const Top24bTables& t, const QString& sex) {
    if (!t.bracket) return;
    try {
        const Players players(t);
        const auto print = ko24PrintData(*t.bracket, players.get(), sex);
        if (!print) return;
        for (const auto& doc : ko24Documents(*print))
            platform::reportOutput().preview(doc, platform::PreviewSize::Narrow);
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

void top24bHtmlCommand(const Top24bTables& t, int ko48Teil, const HtmlSaveChooser& chooser) {
    if (!t.bracket) return;
    const QString chosen = chooser(QDir(t.work.dir()).filePath(top24bHtmlDefaultName(ko48Teil)));
    if (chosen.isEmpty()) return;
    try {
        const Players players(t);
        platform::show(Top24_KO_html(chosen, *t.bracket, players.get(), top24bSexWord(ko48Teil),
                                     top24bSex(ko48Teil)));
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

void top24bExcelCommand(const Top24bTables& t, int ko48Teil) {
    if (!t.bracket) return;
    try {
        const Players players(t);
        Excel_Top24_KO(t.work, *t.bracket, players.get(), top24bSex(ko48Teil));
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

}  // namespace knockout::top24b
