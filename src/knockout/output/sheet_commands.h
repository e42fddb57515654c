#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "knockout/engine/partition.h"
#include "knockout/output/umpire_sheets.h"
#include "store/dbf_table.h"
#include "store/store_error.h"
#include "store/work_folder.h"

// The umpire-sheet commands of the knock-out windows' command bars and slot menus: fill the
// sheet buffer, preview it, ask whether to mark the pairs printed and save the marks. The
// systems differ in their tables, their SheetSystem and their label layout.
namespace knockout::output {

// The player list an output command reads: the window's open one, else the file of that name
// when it is there.
class CommandPlayers {
  public:
    CommandPlayers(const store::WorkFolder& work, const store::Table* given, const QString& name);
    const store::Table* get() const { return given_ ? given_ : (loaded_ ? &*loaded_ : nullptr); }

  private:
    const store::Table* given_;
    std::optional<store::Table> loaded_;
};

struct SheetCommand {
    store::WorkFolder work;
    store::Table* bracket = nullptr;        // the window's open bracket
    const store::Table* players = nullptr;  // its open player list; null: read from the folder
    QString playerList;                     // the player list's table name
    QString buffer;                         // the sheet buffer's table name
    const store::Layout* bufferLayout = nullptr;
    std::function<void(const store::Table& buffer)> preview;
};

// "Schiri - Zettel": every ready, unmarked pair in one preview ("Keine Schiedsrichter-Zettel !!"
// when there is none), then the question whether to mark them. True when marks were saved.
bool printBatchSheets(const SheetCommand& command, const engine::PartitionRef& part,
                      const SheetSystem& system);
// "Direkt drucken": the pair of the slot; a ready, unmarked pair is then offered for marking.
bool printSingleSheet(const SheetCommand& command, const engine::PartitionRef& part,
                      engine::SlotName slot, const SheetSystem& system);
// "Markierung entfernen": true when a mark was removed (and the bracket saved).
bool removeSheetMark(store::Table& bracket, const engine::PartitionRef& part,
                     engine::SlotName slot);

// A table that cannot be read or written, as the output commands tell it.
void tellStoreFailure(const store::StoreError& e);

}  // namespace knockout::output
