#include "knockout/top24b/top24b_output.h"

#include <QDir>
#include <optional>

#include "knockout/engine/partition.h"
#include "knockout/engine/top24b_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/layouts/umpire_layouts.h"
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
const QString kMarkTitle = QStringLiteral("Markierung der Spielpaarung:");

// The player list the commands read: the window's, else the file when it is there.
class Players {
  public:
    explicit Players(const Top24bTables& t) : given_(t.players) {
        if (!given_ && t.work.tableExists(QLatin1String(kPlayerList)))
            loaded_ = store::Table::load(t.work.tablePath(QLatin1String(kPlayerList)));
    }
    const store::Table* get() const { return given_ ? given_ : (loaded_ ? &*loaded_ : nullptr); }

  private:
    const store::Table* given_;
    std::optional<store::Table> loaded_;
};

std::optional<engine::PartitionRef> partOf(const store::Table& bracket, const QString& sex) {
    return engine::findPartition(bracket, engine::top24bSystem(), sex.toStdString()).ref;
}

void tellFailure(const store::StoreError& e) {
    platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
}

// The sheet buffer anew with the run's sheets; it holds only the last run.
store::Table writeSheets(const Top24bTables& t, const std::vector<output::UmpireSheet>& sheets) {
    store::Table zettel(t.work.tablePath(QLatin1String(kSheetBuffer)), engine::top48ZettelRecord());
    output::fillSheetTable(zettel, sheets);
    zettel.save();
    return zettel;
}

// These sheets carry no barcode: always the plain label layout.
void previewSheets(const store::Table& zettel) {
    platform::reportOutput().preview(platform::report::render(output::layouts::Top48_schiri3(),
                                                              platform::report::TableRows(zettel)),
                                     platform::PreviewSize::Narrow);
}

bool askToMark(const QString& text) {
    return platform::messages().ask(text, kMarkTitle, platform::Icon::Question,
                                    platform::Buttons::YesNo) == platform::Answer::Yes;
}

bool markAndSave(store::Table& bracket, const std::vector<output::UmpireSheet>& sheets) {
    if (!output::markPrinted(bracket, sheets)) return false;
    bracket.save();
    return true;
}

}  // namespace

QString top24bSex(int ko48Teil) {
    return ko48Teil < 48 ? QStringLiteral("H") : QStringLiteral("D");
}

bool schiri_zettel(const Top24bTables& t, const QString& sex) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, sex);
    if (!part) return false;
    try {
        const Players players(t);
        const auto sheets = output::batchSheets(*t.bracket, *part, players.get(),
                                                top24bSheetSystem(*part, SheetRun::Batch));
        const store::Table zettel = writeSheets(t, sheets);
        if (sheets.empty()) {
            platform::messages().tell(QStringLiteral("Keine Schiedsrichter-Zettel !!"));
            return false;
        }
        previewSheets(zettel);
        if (!askToMark(
                QStringLiteral("Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?")))
            return false;
        return markAndSave(*t.bracket, sheets);
    } catch (const store::StoreError& e) {
        tellFailure(e);
        return false;
    }
}

bool schiri_z_einzel(const Top24bTables& t, const QString& sex, engine::SlotName slot) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, sex);
    if (!part) return false;
    try {
        const Players players(t);
        const auto one = output::singleSheet(*t.bracket, *part, slot, players.get(),
                                             top24bSheetSystem(*part, SheetRun::Single));
        if (!one) return false;
        previewSheets(writeSheets(t, {one->sheet}));
        if (!one->askToMark ||
            !askToMark(QStringLiteral("Soll die Spiel-Paarung als ausgedruckt markiert werden ?")))
            return false;
        return markAndSave(*t.bracket, {one->sheet});
    } catch (const store::StoreError& e) {
        tellFailure(e);
        return false;
    }
}

bool schi_m_entf_e(const Top24bTables& t, const QString& sex, engine::SlotName slot) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, sex);
    if (!part || !output::removeMark(*t.bracket, *part, slot)) return false;
    try {
        t.bracket->save();
    } catch (const store::StoreError& e) {
        tellFailure(e);
    }
    return true;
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
        tellFailure(e);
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
        tellFailure(e);
    }
}

void top24bExcelCommand(const Top24bTables& t, int ko48Teil) {
    if (!t.bracket) return;
    try {
        const Players players(t);
        Excel_Top24_KO(t.work, *t.bracket, players.get(), top24bSex(ko48Teil));
    } catch (const store::StoreError& e) {
        tellFailure(e);
    }
}

}  // namespace knockout::top24b
