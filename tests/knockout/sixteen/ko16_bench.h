#pragma once

#include "engine_fixture.h"
#include "knockout/engine/ko16_layout.h"
#include "shell/table_defs.h"

namespace knockout::engine::testing {

// A sixteen-player bracket table holding discipline d0 ("Herren") alone, with the shared table
// occupancy; halves "H" and "D".
struct Ko16Bench : Top48Bench {
    explicit Ko16Bench(int discipline = 7)
        : Top48Bench(
              ko16System(),
              *firstDisciplineTable(QStringLiteral("KO_Hpt_Tro.dbf"), ko16System(), discipline,
                                    QStringLiteral("Herren"), QStringLiteral("H")),
              discipline, &tables::hptTroTisch(), QStringLiteral("16er")) {
        engine->setWinningGames(3);
    }
};

}  // namespace knockout::engine::testing
