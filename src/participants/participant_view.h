#pragma once

#include <QString>

#include "store/dbf_table.h"
#include "store/session.h"

namespace participants {

// What the participant entry screen hands the dialogs that work on its open tables: the set of
// open tables it shares with the main menu (tt_alle open in it under the alias "tt_alle"), the
// list's filter, its order and its current row.
struct ParticipantView {
    store::Session& session;
    store::RowFilter filter;  // empty: no filter
    QString orderTag;         // a tag of tt_alle; empty: entry order
    int currentRow = -1;      // -1: none

    store::Table& ttAlle() const { return session.get(QStringLiteral("tt_alle")); }
    bool passes(int row) const { return !filter || filter(ttAlle(), row); }
};

}  // namespace participants
