#include "knockout/top48/top48_output.h"

#include <QDir>
#include <QFileDialog>
#include <optional>

#include "knockout/engine/partition.h"
#include "knockout/engine/top48_layout.h"
#include "knockout/engine/top48_work_tables.h"
#include "knockout/output/layouts/umpire_layouts.h"
#include "knockout/output/sheet_commands.h"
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
class Players : public output::CommandPlayers {
  public:
    explicit Players(const Top48Tables& t)
        : CommandPlayers(t.work, t.players, QLatin1String(engine::kTop48Spieler)) {}
};

std::optional<engine::PartitionRef> partOf(const store::Table& bracket, const QString& key) {
    return engine::findPartition(bracket, engine::top48System(), key.toStdString()).ref;
}

void tellFailure(const store::StoreError& e) {
    output::tellStoreFailure(e);
}

// The sheets in the layout with or without their codes.
output::SheetCommand sheetCommand(const Top48Tables& t, bool barcodeOn) {
    return {.work = t.work,
            .bracket = t.bracket,
            .players = t.players,
            .playerList = QLatin1String(engine::kTop48Spieler),
            .buffer = QLatin1String(engine::kTop48Zettel),
            .bufferLayout = &engine::top48ZettelRecord(),
            .preview = [barcodeOn](const store::Table& zettel) {
                const auto layout = barcodeOn ? output::layouts::Top48_schiri3_Code()
                                              : output::layouts::Top48_schiri3();
                platform::reportOutput().preview(
                    platform::report::render(layout, platform::report::TableRows(zettel)),
                    platform::PreviewSize::Narrow);
            }};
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
    return output::printBatchSheets(sheetCommand(t, barcodeOn), *part, top48SheetSystem(*part));
}

bool schiri_z_einzel(const Top48Tables& t, const QString& key, engine::SlotName slot,
                     bool barcodeOn) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, key);
    if (!part) return false;
    return output::printSingleSheet(sheetCommand(t, barcodeOn), *part, slot,
                                    top48SheetSystem(*part));
}

bool schi_m_entf_e(const Top48Tables& t, const QString& key, engine::SlotName slot) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, key);
    return part && output::removeSheetMark(*t.bracket, *part, slot);
}

void ko48_drucken(const Top48Tables& t, const QString& md1, const QString& md2) {
    if (!t.bracket) return;
    try {
        const Players players(t);
        for (const auto& doc : ko48Documents(ko48PrintData(*t.bracket, players.get(), md1, md2)))
            platform::reportOutput().preview(doc, platform::PreviewSize::Narrow);
    } catch (const store::StoreError& e) {
        tellFailure(e);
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
        tellFailure(e);
    }
}

void top48ExcelCommand(const Top48Tables& t, const QString& mhd) {
    if (!t.bracket) return;
    try {
        const Players players(t);
        excel_top48(t.work, *t.bracket, players.get(), mhd);
    } catch (const store::StoreError& e) {
        tellFailure(e);
    }
}

}  // namespace knockout::top48
