#pragma once

// The engine's questions answered for a draw of group places.
#include <optional>
#include <utility>
#include <vector>

#include "knockout/engine_fixture.h"

namespace knockout_window {

// The players are named by group letter and group place ("C2"); the better place wins, and
// between equal places the earlier letter. Tables are taken as the first free one.
struct StrongerWins : knockout::engine::testing::ScriptedPrompts {
    bool weakerNext = false;  // the next score goes to the weaker player
    static std::pair<int, int> strength(const QString& name) {
        return {name.mid(1).toInt(), name.at(0).unicode()};
    }
    std::optional<knockout::engine::ScoreResult> askScore(
        const knockout::engine::ScoreRequest& r) override {
        scoreRequests.push_back(r);
        bool aWins = strength(r.nameA) < strength(r.nameB);
        if (weakerNext) aWins = !aWins;
        weakerNext = false;
        return knockout::engine::ScoreResult{
            QStringLiteral("5,-7,9,4"),
            aWins ? knockout::engine::Winner::A : knockout::engine::Winner::B};
    }
    std::optional<int> chooseTable(const std::vector<int>& free, std::optional<int>,
                                   knockout::engine::PopupPlace) override {
        offeredTables.push_back(free);
        if (free.empty()) return std::nullopt;
        return free.front();
    }
};

}  // namespace knockout_window
