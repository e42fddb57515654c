#pragma once

#include "engine_fixture.h"
#include "knockout/engine/ko8_layout.h"
#include "shell/table_defs.h"

namespace knockout::engine::testing {

// An eight-player bracket table holding discipline d0 ("Herren") alone, with the shared table
// occupancy; halves "H" (players 1-8) and "D" (players 17-24).
struct Ko8Bench : Top48Bench {
    explicit Ko8Bench(int discipline = 2)
        : Top48Bench(
              ko8System(),
              *firstDisciplineTable(QStringLiteral("KO_Hpt8_Tro8.dbf"), ko8System(), discipline,
                                    QStringLiteral("Herren"), QStringLiteral("H")),
              discipline, &tables::hptTroTisch(), QStringLiteral("8er")) {
        engine->setWinningGames(3);
    }
    // The first round of the half played, the upper player winning every match.
    void playFirstRound(std::string_view key) {
        for (const char* s : {"R1", "R5", "R9", "R13"}) play(s, 1, Winner::A, key);
    }
};

}  // namespace knockout::engine::testing
