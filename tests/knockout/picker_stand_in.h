/*
 * Lets a test play the window side of the picker: it sets caller, slot, view, heading and sort as
 * plain members, the picker reads them through the PlayerPickerHost overrides, and its calls back
 * end up in counters and flags. The engine and the row helpers work on the bracket table held by
 * the session. Begin with top48(), since bracket(), part(), row() and engine() need that table to
 * be open.
 */
#pragma once

// A stand-in for the knock-out window that opens the player picker: its slot, its view, its
// open tables in a temporary working folder, and a real Top48 engine over its bracket table.
#include <QDateTime>
#include <memory>

#include "engine_fixture.h"
#include "knockout/common/player_picker_host.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/top48_layout.h"
#include "shell/table_defs.h"
#include "store/session.h"
#include "support/participant_row.h"
#include "support/temp_folder.h"

namespace knockout::testing {

class PickerStandIn : public PlayerPickerHost {
  public:
    TempFolder tmp;
    // Built from tmp's folder, so tmp has to stay declared before it.
    store::Session session{tmp.folder()};
    PickerCaller caller = PickerCaller::Top48;
    PickerSlot slot;
    PickerView shown;
    QString heading;
    QString sort;  // Sort_Teiln_setzen
    int panelsHidden = 0;
    int repaints = 0;
    bool bracketChanged = false, playersChanged = false;
    store::Table tisch{QStringLiteral("Top48Tisch.dbf"), engine::testing::top48TischLayout()};
    engine::testing::ScriptedPrompts prompts;
    QDateTime now{QDate(2026, 12, 27), QTime(10, 0)};

    // A Top48 window whose bracket table exists on disk and is open.
    static std::unique_ptr<PickerStandIn> top48() {
        auto h = std::make_unique<PickerStandIn>();
        // The file must be saved before the session can open it on the next line.
        engine::ko_feld_neu(h->tmp.file(QStringLiteral("Top48.dbf"))).save();
        h->session.open(QStringLiteral("Top48"));
        // The table numbers are right-aligned to two characters, " 1" to "24".
        for (int t = 1; t <= 24; ++t)
            h->tisch.setText(h->tisch.appendBlank(), "Tisch", QString::number(t).rightJustified(2));
        return h;
    }

    // Writes the participant table to the folder only; the session is not told to open it here.
    void participants(const std::vector<ParticipantRow>& rows) {
        store::Table t(tmp.file(QStringLiteral("tt_alle.dbf")), tables::ttAlle());
        appendParticipants(t, rows);
        t.save();
    }

    store::Table& bracket() { return session.get(QStringLiteral("top48")); }
    // The key must name an existing partition, because the result is dereferenced unchecked.
    engine::PartitionRef part(std::string_view key = "H/ob") {
        return *engine::findPartition(bracket(), engine::top48System(), key).ref;
    }
    // Goes from slot name to layout row, then through the partition to the row in the whole
    // bracket table.
    int row(const char* s, std::string_view key = "H/ob") {
        return part(key).tableRow(engine::top48System().locate(engine::testing::slot(s))->row());
    }

    QWidget* hostWindow() override { return nullptr; }
    PickerCaller pickerCaller() const override { return caller; }
    PickerSlot clickedSlot() const override { return slot; }
    PickerView view() const override { return shown; }
    QString Ueberschrift() const override { return heading; }
    QString sortTeilnSetzen() const override { return sort; }
    void setSortTeilnSetzen(const QString& s) override { sort = s; }
    store::Session& tables() override { return session; }
    // The engine keeps pointers into this object, so it must not outlive it.
    std::unique_ptr<engine::Engine> engine(store::Table* players,
                                           const engine::PlayerRegistry* registry) override {
        if (caller != PickerCaller::Top48) return nullptr;
        return std::make_unique<engine::Engine>(
            engine::top48System(), engine::EngineTables{&bracket(), &tisch, players, 24, {}},
            registry, prompts, [this] {
                // Each reading moves the clock on by a minute, so successive times differ; the
                // first is 10:01.
                now = now.addSecs(60);
                return now;
            });
    }
    void hideHelpPanels() override { ++panelsHidden; }
    // Keeps the flags of the latest call only.
    void markChanged(bool bracketTable, bool playerList) override {
        bracketChanged = bracketTable;
        playersChanged = playerList;
    }
    void feld_anzeigen() override { ++repaints; }
};

}  // namespace knockout::testing
