#pragma once

#include <QDate>
#include <QString>
#include <array>

#include "groupstage/duration_estimate.h"

// The texts of the duration page's displays, in their widths.
namespace groupstage {

struct DurationTexts {
    // Per number of games k = 2..9; a row stays empty (and its caption dimmed) without games.
    std::array<bool, 10> rowEnabled{};
    std::array<QString, 10> rowGames, rowShare, rowSets;

    QString gesSpiele, gesSaetze;  // played games and their single games
    QString erlProz;               // share played
    QString fehlSpiele, fehlProz;  // missing games and their share
    QString zCount;                // unlocked games
    QString sperr;                 // locked games
    QString proSpiel, proSatz;     // current minutes per game and per set
    QString ende1, ende1Date;      // projected end and its date label ("" when hidden)
    QString ende2, ende2Date;      // computed end and its date label
};

DurationTexts durationTexts(const GameCounts& counts, const DurationEstimate& estimate,
                            const QDate& today);

}  // namespace groupstage
