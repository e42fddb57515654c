#pragma once

#include <QString>
#include <vector>

#include "shell/age_classes.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/participant_row.h"
#include "support/temp_folder.h"

// A working folder as the entry screen finds it after start-up: tt_alle with the given
// participants, the empty entry buffer, the age-class table and the settings with a tournament
// name.
class EntryFolder {
  public:
    explicit EntryFolder(const std::vector<ParticipantRow>& people = {}, bool withBuffer = true,
                         const QString& tournament = QStringLiteral("Stadtmeisterschaft")) {
        store::Table t =
            store::Table::create(tmp.file(QStringLiteral("tt_alle.dbf")), tables::ttAlle());
        appendParticipants(t, people);
        t.save();
        if (withBuffer)
            store::Table::create(tmp.file(QStringLiteral("gnd_g_tn.dbf")), tables::entryBuffer());
        shell::writeAgeClassTable(tmp.folder());
        store::Table s =
            store::Table::create(tmp.file(QStringLiteral("f_vari_g.dbf")), tables::settings());
        tables::writeSetting(s, QStringLiteral("PFAD"), QStringLiteral("C:\\X\\"));
        if (!tournament.isEmpty())
            tables::writeSetting(s, QStringLiteral("TURNIERNAME"), tournament);
        s.save();
    }

    static int add(store::Table& t, const ParticipantRow& p) { return appendParticipant(t, p); }

    store::WorkFolder folder() const { return tmp.folder(); }
    // tt_alle as it is on disk.
    store::Table onDisk() const {
        return store::Table::load(tmp.file(QStringLiteral("tt_alle.dbf")));
    }
    QByteArray bytes() const { return readFile(tmp.file(QStringLiteral("tt_alle.dbf"))); }

    TempFolder tmp;
};
