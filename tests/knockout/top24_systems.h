#pragma once

#include <QString>
#include <span>

#include "bracket_golden.h"
#include "knockout/engine/bracket_builder.h"
#include "knockout/engine/top24a_layout.h"
#include "knockout/engine/top24b_layout.h"
#include "top24a_golden.h"
#include "top24b_golden.h"

// The two Top24 variants with their builders and their hand transcriptions, for the tests that
// run over both.
namespace top24_systems {

struct System {
    const char* name;
    const knockout::engine::SystemLayout& (*layout)();
    store::Table (*build)(const QString& path);
    int blockRows;  // rows of one sex; the women's block follows the men's
    std::span<const bracket_golden::Row> block;
    std::span<const bracket_golden::Match> matches;
    std::span<const bracket_golden::Place> places;
    std::span<const bracket_golden::Seed> seeds;
    std::span<const char* const> firstRounds;

    store::Table built(const QString& folder) const {
        return build(folder + u'/' + QString::fromLatin1(name) + QStringLiteral(".dbf"));
    }
};

inline const System kBoth[] = {
    {"Top24a_KO", knockout::engine::top24aSystem, knockout::engine::buildTop24aTable, 64,
     top24a_golden::kBlock, top24a_golden::kMatches, top24a_golden::kPlaces, top24a_golden::kSeeds,
     top24a_golden::kFirstRounds},
    {"Top24_KO", knockout::engine::top24bSystem, knockout::engine::buildTop24bTable, 48,
     top24b_golden::kBlock, top24b_golden::kMatches, top24b_golden::kPlaces, top24b_golden::kSeeds,
     top24b_golden::kFirstRounds},
};

}  // namespace top24_systems
