#pragma once

#include "engine_fixture.h"

namespace knockout::engine::testing {

// Women, places 25-48, every match played with the upper player winning; two players whose
// club or district is blank.
struct PlayedWomenLowerHalf : Top48Bench {
    PlayedWomenLowerHalf() {
        seedAll("D/un");
        engine::PlayerData noClub;
        noClub.name = QStringLiteral("Ohne Verein");
        noClub.district = QStringLiteral("BZ3");
        engine->placeStart(part("D/un"), slot("R13"), noClub);
        engine::PlayerData bare;
        bare.name = QStringLiteral("Nur Name");
        engine->placeStart(part("D/un"), slot("R15"), bare);
        playAll(Winner::A, "D/un");
        // The men's upper half holds players too, which must not show.
        seedAll("H/ob");
    }
};

}  // namespace knockout::engine::testing
