#pragma once

#include <QString>
#include <optional>

#include "platform/outcome.h"
#include "shell/display_feed.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

namespace followup {

// The working copy of the new group's game table on the carry-over page. Results are carried
// into it from preliminary groups one after the other and reach the real table only when saved.
// It lives in memory: no other program reads it, and the real table stays untouched until then.
class CarryWorkCopy {
  public:
    // Takes a fresh copy of the new group's game table, dropping the earlier one. Not done when
    // the table is missing (no message) or cannot be read (the message says which).
    platform::Outcome choose(const store::WorkFolder& work, const QString& code);

    // Carries the played games of a preliminary group into the copy, with the count as message.
    // Nothing is carried from a missing table (no message) or from the new group itself.
    platform::Outcome carryFrom(const store::WorkFolder& work, const QString& code);

    // Writes the carried results into the new group's game table when there are any: every game
    // keeps its record number, and a game that got its own result in the meantime keeps it.
    // The table is written whole or not at all, then copied to the display folder.
    platform::Outcome save(const store::WorkFolder& work, const QString& displayDir,
                           const shell::DisplayIo& io = {});

    // Forgets the carried results; the copy is left as shown.
    void drop() { uebernahme_ = false; }
    // Forgets the copy and the group.
    void clear();

    bool uebernahme() const { return uebernahme_; }
    const QString& group() const { return group_; }  // trimmed; empty while none is chosen
    const store::Table* table() const { return copy_ ? &*copy_ : nullptr; }

  private:
    QString group_;
    std::optional<store::Table> copy_;
    bool uebernahme_ = false;
};

}  // namespace followup
