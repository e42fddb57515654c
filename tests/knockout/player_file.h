#pragma once

#include "store/dbf_table.h"
#include "store/work_folder.h"

// A Top player list written as the player file of discipline d0 of the main and consolation
// tables, under that name in the folder.
inline void writePlayerFile(const store::Table& players, const store::WorkFolder& folder,
                            const char* name, const store::Layout& layout, int d0) {
    store::Table tln(folder.tablePath(QString::fromLatin1(name)), layout);
    for (int r = 0; r < players.recordCount(); ++r) {
        if (players.intOr0(r, "LfdNr") <= 0) continue;
        const int i = tln.appendBlank();
        tln.setText(i, "Disz", QString::number(d0));
        tln.setInteger(i, "Lfd_Nr", players.intOr0(r, "LfdNr"));
        tln.setText(i, "Name", players.trimmed(r, "Name_a"));
        tln.setText(i, "Verein", players.trimmed(r, "Verein_a"));
        tln.setText(i, "Bezirk", players.trimmed(r, "Bezirk_a"));
    }
    tln.save();
}
