#pragma once

#include <QString>

#include "shell/startup_tables.h"
#include "shell/structure_check.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "support/participant_row.h"
#include "support/temp_folder.h"

// A working folder as the program leaves it after start-up: templates, schedule files, empty
// tournament tables.
struct TournamentFolder {
    TempFolder tmp;
    TournamentFolder() {
        shell::createStartTables(tmp.folder());
        shell::structurPruef(tmp.folder(), QStringLiteral("START"));
    }
    store::WorkFolder folder() const { return tmp.folder(); }
    QString file(const QString& name) const { return tmp.folder().find(name); }
    store::Table load(const QString& name) const { return store::Table::load(file(name)); }
};

// Appends participants to tt_alle of the folder, born 2010, with an identity "NU" + player where
// they have a player number.
inline void addParticipants(const store::WorkFolder& work,
                            std::initializer_list<ParticipantRow> ps) {
    store::Table t = store::Table::load(work.find(QLatin1String(tables::kTtAlle)));
    for (ParticipantRow p : ps) {
        p.birthYear = QStringLiteral("2010");
        if (!p.player.isEmpty()) p.internalNr = QStringLiteral("NU") + p.player;
        appendParticipant(t, p);
    }
    t.save();
}

// A group of n participants "Spieler 1" .. "Spieler n" with start numbers 1..n.
inline void addGroup(const store::WorkFolder& work, const QString& code, int n) {
    store::Table t = store::Table::load(work.find(QLatin1String(tables::kTtAlle)));
    for (int i = 1; i <= n; ++i) {
        const int r = t.appendBlank();
        t.setText(r, "gruppe", code);
        t.setText(r, "lfdnr", QString::number(i).rightJustified(2, u'0'));
        t.setText(r, "name", QStringLiteral("Spieler %1").arg(i));
        t.setText(r, "verein", QStringLiteral("Verein %1").arg(i));
    }
    t.save();
}
