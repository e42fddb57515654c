#pragma once

#include <QString>

#include "groups/tournament_folder.h"

// A row of tt_ausw: an unlocked group of four seats unless told otherwise.
inline void listTournamentGroup(const TournamentFolder& tournament, const QString& code,
                                int winningGames, bool locked = false, bool clickBall = false) {
    store::Table t = tournament.load(QStringLiteral("tt_ausw.dbf"));
    const int r = t.appendBlank();
    t.setText(r, "gruppe", code);
    t.setLogical(r, "gr_sp", locked);
    t.setInteger(r, "t2_5satz", winningGames);
    t.setInteger(r, "gr_sys", 4);
    t.setLogical(r, "click_ball", clickBall);
    t.save();
}
