/*
 * Gives a test a temporary folder and a session over it, so that tables can be written as files
 * and used as open tables. participants() has to run before reloaded(), which needs the file on
 * disk.
 */
#pragma once

// A working folder with a participant table for the tests of the lists and exports.

#include <QString>
#include <initializer_list>
#include <memory>

#include "participants/participant_view.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "support/participant_row.h"
#include "support/temp_folder.h"

class ParticipantFolder {
  public:
    // The session is built from tmp_, so tmp_ must stay declared before session_; it is also
    // destroyed after it.
    ParticipantFolder() : session_(std::make_unique<store::Session>(tmp_.folder())) {}

    const TempFolder& tmp() const { return tmp_; }
    store::WorkFolder work() const { return tmp_.folder(); }
    store::Session& session() { return *session_; }

    // Writes tt_alle with the rows, in this order, and opens it in the session.
    store::Table& participants(std::initializer_list<ParticipantRow> rows) {
        // The local table only produces the file. The reference returned belongs to the session
        // and is valid only while the table stays open there.
        store::Table t =
            store::Table::create(tmp_.file(QStringLiteral("tt_alle.dbf")), tables::ttAlle());
        appendParticipants(t, rows);
        t.save();
        store::Table& open = session_->open(QStringLiteral("tt_alle"));
        tables::addTtAlleTags(open);
        return open;
    }

    // Writes the settings file but does not open it in the session.
    void tournamentName(const QString& name) {
        store::Table s =
            store::Table::create(tmp_.file(QStringLiteral("f_vari_g.dbf")), tables::settings());
        tables::writeSetting(s, QStringLiteral("TURNIERNAME"), name);
        s.save();
    }

    participants::ParticipantView view(store::RowFilter filter = {}, QString order = {}) {
        return participants::ParticipantView{*session_, std::move(filter), std::move(order), 0};
    }

    // Loads a separate copy from disk, so changes not yet saved in the session's table do not
    // show.
    store::Table reloaded() const {
        return store::Table::load(tmp_.file(QStringLiteral("tt_alle.dbf")));
    }

  private:
    TempFolder tmp_;
    std::unique_ptr<store::Session> session_;
};
