/*
 * Runs the umpire-sheet commands from bracket to saved mark. A print command collects its sheets,
 * writes them to the buffer table, shows the preview and only then asks about marking; the bracket
 * changes only after a yes. Store errors are caught in the commands and told to the user.
 */
#include "knockout/output/sheet_commands.h"

#include "platform/messages.h"

namespace knockout::output {

namespace {

const QString kMarkTitle = QStringLiteral("Markierung der Spielpaarung:");

// The sheet buffer anew with the run's sheets; it holds only the last run.
store::Table writeBuffer(const SheetCommand& c, const std::vector<UmpireSheet>& sheets) {
    store::Table buffer(c.work.tablePath(c.buffer), *c.bufferLayout);
    fillSheetTable(buffer, sheets);
    buffer.save();
    return buffer;
}

bool askToMark(const QString& text) {
    return platform::messages().ask(text, kMarkTitle, platform::Icon::Question,
                                    platform::Buttons::YesNo) == platform::Answer::Yes;
}

// The bracket is written only when markPrinted reports a change.
bool markAndSave(store::Table& bracket, const std::vector<UmpireSheet>& sheets) {
    if (!markPrinted(bracket, sheets)) return false;
    bracket.save();
    return true;
}

}  // namespace

CommandPlayers::CommandPlayers(const store::WorkFolder& work, const store::Table* given,
                               const QString& name)
    : given_(given) {
    // The window's open list takes precedence over the file. With neither, get() returns null.
    if (!given_ && work.tableExists(name)) loaded_ = store::Table::load(work.tablePath(name));
}

void tellStoreFailure(const store::StoreError& e) {
    platform::messages().tell(e.message(), QStringLiteral("FEHLER:"), platform::Icon::Stop);
}

bool printBatchSheets(const SheetCommand& c, const engine::PartitionRef& part,
                      const SheetSystem& system) {
    try {
        // Created inside the try block, so that a StoreError while loading the list is told like
        // any other.
        const CommandPlayers players(c.work, c.players, c.playerList);
        const auto sheets = batchSheets(*c.bracket, part, players.get(), system);
        // Written before the check for sheets, so that a run without any also replaces the sheets
        // of the previous run.
        const store::Table buffer = writeBuffer(c, sheets);
        if (sheets.empty()) {
            platform::messages().tell(QStringLiteral("Keine Schiedsrichter-Zettel !!"));
            return false;
        }
        c.preview(buffer);
        if (!askToMark(
                QStringLiteral("Sollen die Spiel-Paarungen als ausgedruckt markiert werden ?")))
            return false;
        return markAndSave(*c.bracket, sheets);
    } catch (const store::StoreError& e) {
        tellStoreFailure(e);
        return false;
    }
}

bool printSingleSheet(const SheetCommand& c, const engine::PartitionRef& part,
                      engine::SlotName slot, const SheetSystem& system) {
    try {
        const CommandPlayers players(c.work, c.players, c.playerList);
        const auto one = singleSheet(*c.bracket, part, slot, players.get(), system);
        // Without a sheet for the slot the command ends before the buffer is touched, which keeps
        // its last run.
        if (!one) return false;
        // The buffer is a temporary that lives only until preview returns, so the callback must
        // not keep a reference to it.
        c.preview(writeBuffer(c, {one->sheet}));
        // A sheet that is not to be marked is still previewed; only the question is left out.
        if (!one->askToMark ||
            !askToMark(QStringLiteral("Soll die Spiel-Paarung als ausgedruckt markiert werden ?")))
            return false;
        return markAndSave(*c.bracket, {one->sheet});
    } catch (const store::StoreError& e) {
        tellStoreFailure(e);
        return false;
    }
}

bool removeSheetMark(store::Table& bracket, const engine::PartitionRef& part,
                     engine::SlotName slot) {
    // Without a removed mark there is nothing to save.
    if (!removeMark(bracket, part, slot)) return false;
    try {
        bracket.save();
    } catch (const store::StoreError& e) {
        tellStoreFailure(e);
    }
    return true;
}

}  // namespace knockout::output
