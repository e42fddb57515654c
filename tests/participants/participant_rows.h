#pragma once

#include <QString>
#include <vector>

#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/session.h"
#include "store/work_folder.h"
#include "support/participant_row.h"

// Writes tt_alle into the folder and returns its path.
inline QString writeTtAlle(const store::WorkFolder& folder,
                           const std::vector<ParticipantRow>& people) {
    store::Table t = store::Table::create(folder.tablePath(QString::fromLatin1(tables::kTtAlle)),
                                          tables::ttAlle());
    appendParticipants(t, people);
    t.save();
    return t.path();
}

// Writes tt_alle and opens it in the session with its tags, as the participant screen does.
inline store::Table& openTtAlle(store::Session& session,
                                const std::vector<ParticipantRow>& people) {
    writeTtAlle(session.folder(), people);
    store::Table& t = session.open(QStringLiteral("tt_alle"));
    tables::addTtAlleTags(t);
    return t;
}
