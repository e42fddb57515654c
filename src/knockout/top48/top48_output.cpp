#include "knockout/top48/top48_output.h"

#include <QDir>
#include <QFileDialog>
#include <optional>

#include "knockout/engine/partition.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/layouts/umpire_layouts.h"
#include "knockout/output/sheet_run.h"
#include "knockout/output/umpire_sheets.h"
#include "knockout/top48/top48_excel.h"
#include "knockout/top48/top48_html.h"
#include "knockout/top48/top48_print.h"
#include "knockout/top48/top48_sheets.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "store/store_error.h"

namespace knockout::top48 {

namespace {

// The player list the commands read: the window's, else the file when it is there.
class Players {
  public:
    explicit Players(const Top48Tables& t) : given_(t.players) {
        if (!given_ && t.work.tableExists(QLatin1String(engine::kTop48Spieler)))
            loaded_ = store::Table::load(t.work.tablePath(QLatin1String(engine::kTop48Spieler)));
    }
    const store::Table* get() const { return given_ ? given_ : (loaded_ ? &*loaded_ : nullptr); }

  private:
    const store::Table* given_;
    std::optional<store::Table> loaded_;
};

std::optional<engine::PartitionRef> partOf(const store::Table& bracket, const QString& key) {
    return engine::findPartition(bracket, engine::top48System(), key.toStdString()).ref;
}

// The sheet table anew with the run's sheets; it holds only the last run.
store::Table writeSheets(const Top48Tables& t, const std::vector<output::UmpireSheet>& sheets) {
    store::Table zettel(t.work.tablePath(QLatin1String(engine::kTop48Zettel)),
                        engine::top48ZettelRecord());
    output::fillSheetTable(zettel, sheets);
    zettel.save();
    return zettel;
}

// The sheets in the layout with or without their codes.
void previewSheets(const store::Table& zettel, bool barcodeOn) {
    output::previewSheetTable(zettel, barcodeOn ? output::layouts::Top48_schiri3_Code()
                                                : output::layouts::Top48_schiri3());
}

}  // namespace

QString top48PartKey(int sexOption, int halfOption) {
    return QString(sexOption == 2 ? u'D' : u'H') +
           (halfOption == 2 ? QStringLiteral("/un") : QStringLiteral("/ob"));
}

bool schiri_zettel(const Top48Tables& t, const QString& key, bool barcodeOn) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, key);
    if (!part) return false;
    try {
        const Players players(t);
        const auto sheets =
            output::batchSheets(*t.bracket, *part, players.get(), top48SheetSystem(*part));
        const store::Table zettel = writeSheets(t, sheets);
        if (sheets.empty()) {
            platform::messages().tell(QStringLiteral("Keine Schiedsrichter-Zettel !!"));
            return false;
        }
        previewSheets(zettel, barcodeOn);
        if (!output::askToMarkPrinted(
                QStringLiteral("Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?")))
            return false;
        return output::markPrintedAndSave(*t.bracket, sheets);
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
        return false;
    }
}

bool schiri_z_einzel(const Top48Tables& t, const QString& key, engine::SlotName slot,
                     bool barcodeOn) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, key);
    if (!part) return false;
    try {
        const Players players(t);
        const auto one =
            output::singleSheet(*t.bracket, *part, slot, players.get(), top48SheetSystem(*part));
        if (!one) return false;
        previewSheets(writeSheets(t, {one->sheet}), barcodeOn);
        if (!one->askToMark || !output::askToMarkPrinted(QStringLiteral(
                                   "Soll die Spiel-Paarung als ausgedruckt markiert werden ?")))
            return false;
        return output::markPrintedAndSave(*t.bracket, {one->sheet});
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
        return false;
    }
}

bool schi_m_entf_e(const Top48Tables& t, const QString& key, engine::SlotName slot) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, key);
    if (!part || !output::removeMark(*t.bracket, *part, slot)) return false;
    try {
        t.bracket->save();
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
    return true;
}

void ko48_drucken(const Top48Tables& t, const QString& md1, const QString& md2) {
    if (!t.bracket) return;
    try {
        const Players players(t);
        for (const auto& doc : ko48Documents(ko48PrintData(*t.bracket, players.get(), md1, md2)))
            platform::reportOutput().preview(doc, platform::PreviewSize::Narrow);
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

HtmlSaveChooser htmlSaveDialog() {
    return [](const QString& proposed) {
        QFileDialog dialog(nullptr, QStringLiteral("Dateiname:"), proposed,
                           QStringLiteral("HTML (*.html *.htm)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("html"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

void top48HtmlCommand(const Top48Tables& t, int ko80Teil, const QString& mhd,
                      const HtmlSaveChooser& chooser) {
    if (!t.bracket) return;
    const QString chosen = chooser(QDir(t.work.dir()).filePath(top48HtmlDefaultName(ko80Teil)));
    if (chosen.isEmpty()) return;
    try {
        const Players players(t);
        platform::show(top48_html(chosen, *t.bracket, players.get(), top48SexWord(ko80Teil), mhd));
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

void top48ExcelCommand(const Top48Tables& t, const QString& mhd) {
    if (!t.bracket) return;
    try {
        const Players players(t);
        excel_top48(t.work, *t.bracket, players.get(), mhd);
    } catch (const store::StoreError& e) {
        output::tellStoreFailure(e);
    }
}

}  // namespace knockout::top48
