#pragma once

#include "engine_fixture.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/top24a_layout.h"

namespace knockout::engine::testing {

// A variant A bracket of both sexes with its 24 tables and an empty player list, in memory.
struct Top24aBench : Top48Bench {
    Top24aBench() : Top48Bench(top24aSystem(), buildTop24aTable(QStringLiteral("Top24a_KO.dbf"))) {}
};

}  // namespace knockout::engine::testing
