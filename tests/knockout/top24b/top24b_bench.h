#pragma once

#include "engine_fixture.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/top24b_layout.h"

namespace knockout::engine::testing {

// A Top24 variant B bracket of both sexes with its tables and player list, in memory.
struct Top24bBench : Top48Bench {
    Top24bBench() : Top48Bench(top24bSystem(), buildTop24bTable(QStringLiteral("Top24_KO.dbf"))) {}

    // The men unless told otherwise.
    PartitionRef part(std::string_view sex = "H") const { return Top48Bench::part(sex); }
    int row(const char* s, std::string_view sex = "H") const { return Top48Bench::row(s, sex); }
    QString text(const char* s, const char* field, std::string_view sex = "H") const {
        return Top48Bench::text(s, field, sex);
    }
    void callHand(const char* s, int table, std::string_view sex = "H") {
        Top48Bench::callHand(s, table, sex);
    }
    void play(const char* s, int table, Winner w, std::string_view sex = "H") {
        Top48Bench::play(s, table, w, sex);
    }
    void seedAll(std::string_view sex = "H") { Top48Bench::seedAll(sex); }
};

}  // namespace knockout::engine::testing
