/*
 * Carries out a TOP window's output commands on the tables the window hands over. Each command
 * gives up quietly when the draw table is not open; the sheet and mark commands also do so when
 * the key names no partition. Those that need player data build a Players object, which must live
 * until the last use of the pointer it gives out. The sheet commands then write the sheet table,
 * preview it, ask, and mark the bracket last, so a refusal or an earlier store error leaves the
 * bracket unmarked.
 */
#include "knockout/output/top_output.h"

#include <QDir>
#include <QFileDialog>

#include "knockout/output/layouts/umpire_layouts.h"
#include "platform/messages.h"
#include "platform/report_engine.h"
#include "platform/report_output.h"
#include "platform/report_table_rows.h"
#include "platform/window_owner.h"
#include "store/store_error.h"

namespace knockout::output {

namespace {

const QString kMarkTitle = QStringLiteral("Markierung der Spielpaarung:");

// The player list the commands read: the window's, else the file when it is there.
class Players {
  public:
    // The file is loaded only when the window has no list open and the table exists. With neither,
    // get() returns null, and the commands go on without a player list instead of stopping. A file
    // that exists but cannot be read raises a store error, which is why the commands build this
    // object inside their try blocks.
    Players(const TopOutputTables& t, const TopOutputSystem& s) : given_(t.players) {
        if (!given_ && t.work.tableExists(s.playersTable))
            loaded_ = store::Table::load(t.work.tablePath(s.playersTable));
    }
    // The pointer may lead into loaded_, so it must not be kept beyond this object.
    const store::Table* get() const { return given_ ? given_ : (loaded_ ? &*loaded_ : nullptr); }

  private:
    const store::Table* given_;
    std::optional<store::Table> loaded_;
};

// Empty when no partition has this key. The system's layout must be set, as it is dereferenced
// without a test.
std::optional<engine::PartitionRef> partOf(const store::Table& bracket, const TopOutputSystem& s,
                                           const QString& key) {
    return engine::findPartition(bracket, *s.layout, key.toStdString()).ref;
}

void tellFailure(const store::StoreError& e) {
    platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
}

// The sheet table anew with the run's sheets; it holds only the last run.
store::Table writeSheets(const TopOutputTables& t, const TopOutputSystem& s,
                         const std::vector<UmpireSheet>& sheets) {
    // With an empty sheetTable the name "Zettel" only completes the path the table is built with;
    // save() is then skipped and the rows serve the preview from memory.
    const QString name = s.sheetTable.isEmpty() ? QStringLiteral("Zettel") : s.sheetTable;
    store::Table zettel(t.work.tablePath(name), *s.sheetRecord);
    fillSheetTable(zettel, sheets);
    if (!s.sheetTable.isEmpty()) zettel.save();
    return zettel;
}

// The sheets in the layout with or without their codes.
void previewSheets(const store::Table& zettel, bool barcodeOn) {
    const auto layout = barcodeOn ? layouts::Top48_schiri3_Code() : layouts::Top48_schiri3();
    platform::reportOutput().preview(
        platform::report::render(layout, platform::report::TableRows(zettel)),
        platform::PreviewSize::Narrow);
}

bool askToMark(const QString& text) {
    return platform::messages().ask(text, kMarkTitle, platform::Icon::Question,
                                    platform::Buttons::YesNo) == platform::Answer::Yes;
}

bool markAndSave(store::Table& bracket, const std::vector<UmpireSheet>& sheets) {
    // When no mark was written the bracket is not saved, and the command reports false.
    if (!markPrinted(bracket, sheets)) return false;
    bracket.save();
    return true;
}

}  // namespace

bool topBatchSheets(const TopOutputTables& t, const TopOutputSystem& s, const QString& key,
                    bool barcodeOn) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, s, key);
    if (!part) return false;
    try {
        const Players players(t, s);
        const auto sheets = batchSheets(*t.bracket, *part, players.get(), s.sheets(*part));
        // An empty run passes through here too, so a named sheet table loses the previous run's
        // rows before the message appears.
        const store::Table zettel = writeSheets(t, s, sheets);
        if (sheets.empty()) {
            platform::messages().tell(QStringLiteral("Keine Schiedsrichter-Zettel !!"));
            return false;
        }
        previewSheets(zettel, barcodeOn);
        if (!askToMark(
                QStringLiteral("Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?")))
            return false;
        // The marks come from the list that was previewed, not from a second search of the
        // bracket, so they match the paper.
        return markAndSave(*t.bracket, sheets);
    } catch (const store::StoreError& e) {
        tellFailure(e);
        return false;
    }
}

bool topSingleSheet(const TopOutputTables& t, const TopOutputSystem& s, const QString& key,
                    engine::SlotName slot, bool barcodeOn) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, s, key);
    if (!part) return false;
    try {
        const Players players(t, s);
        const auto one = singleSheet(*t.bracket, *part, slot, players.get(), s.sheets(*part));
        // No sheet for this slot: nothing is written, previewed or told.
        if (!one) return false;
        previewSheets(writeSheets(t, s, {one->sheet}), barcodeOn);
        // The sheet has been previewed by now in either case; askToMark decides only whether the
        // question follows. A sheet can therefore be printed again without touching its mark.
        if (!one->askToMark ||
            !askToMark(QStringLiteral("Soll die Spiel-Paarung als ausgedruckt markiert werden ?")))
            return false;
        return markAndSave(*t.bracket, {one->sheet});
    } catch (const store::StoreError& e) {
        tellFailure(e);
        return false;
    }
}

bool topRemoveMark(const TopOutputTables& t, const TopOutputSystem& s, const QString& key,
                   engine::SlotName slot) {
    if (!t.bracket) return false;
    const auto part = partOf(*t.bracket, s, key);
    // A missing mark ends the command before the save, so the file is not rewritten for nothing.
    if (!part || !removeMark(*t.bracket, *part, slot)) return false;
    try {
        t.bracket->save();
    } catch (const store::StoreError& e) {
        tellFailure(e);
    }
    // True also after a failed save: the mark is gone from the open table, and the window has to
    // repaint.
    return true;
}

void topPrintDraws(const TopOutputTables& t, const TopOutputSystem& s,
                   const TopDocuments& documents) {
    if (!t.bracket) return;
    try {
        const Players players(t, s);
        // The complete list of documents is built before the first preview opens, so a store error
        // while building it shows no page at all.
        for (const auto& doc : documents(*t.bracket, players.get()))
            platform::reportOutput().preview(doc, platform::PreviewSize::Narrow);
    } catch (const store::StoreError& e) {
        tellFailure(e);
    }
}

HtmlSaveChooser htmlSaveDialog() {
    // The dialog is created at each call of the returned function, so its parent is the owner
    // window of that moment, not of the time the chooser was made.
    return [](const QString& proposed) {
        QFileDialog dialog(platform::ownerWindow(), QStringLiteral("Dateiname:"), proposed,
                           QStringLiteral("HTML (*.html *.htm)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Added only to a name typed without an ending: "liste" becomes "liste.html", while
        // "liste.htm" stays.
        dialog.setDefaultSuffix(QStringLiteral("html"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    };
}

void topHtmlCommand(const TopOutputTables& t, const TopOutputSystem& s, const QString& defaultName,
                    const HtmlSaveChooser& chooser, const TopHtmlWriter& write) {
    if (!t.bracket) return;
    // The operator chooses before any player list is loaded; a cancelled dialog gives an empty
    // path and ends the command without reading or writing.
    const QString chosen = chooser(QDir(t.work.dir()).filePath(defaultName));
    if (chosen.isEmpty()) return;
    try {
        const Players players(t, s);
        // The writer reports its own result through the Outcome, which is shown whatever it says;
        // only store errors take the other way, through tellFailure.
        platform::show(write(chosen, *t.bracket, players.get()));
    } catch (const store::StoreError& e) {
        tellFailure(e);
    }
}

void topExcelCommand(const TopOutputTables& t, const TopOutputSystem& s,
                     const TopExcelWriter& write) {
    if (!t.bracket) return;
    try {
        const Players players(t, s);
        write(*t.bracket, players.get());
    } catch (const store::StoreError& e) {
        tellFailure(e);
    }
}

}  // namespace knockout::output
