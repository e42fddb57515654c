#pragma once

#include <functional>

#include "knockout/engine/prompts.h"

namespace knockout::eight {

// The eight-player window's answers to the engine's questions: those of the window's prompts,
// with the game-score dialog placed at the left edge the window gives (300 px right of its own
// left edge), for a first entry and a change of winner alike.
class LeftEdgePrompts : public engine::Prompts {
  public:
    LeftEdgePrompts(engine::Prompts& inner, std::function<int()> leftEdge)
        : inner_(inner), leftEdge_(std::move(leftEdge)) {}

    std::optional<engine::ScoreResult> askScore(const engine::ScoreRequest& request) override;
    std::optional<QString> askCorrection(const QString& current, int winningGames) override {
        return inner_.askCorrection(current, winningGames);
    }
    std::optional<int> chooseTable(const std::vector<int>& freeTables, std::optional<int> planned,
                                   engine::PopupPlace place) override {
        return inner_.chooseTable(freeTables, planned, place);
    }
    bool confirm(const engine::Question& question) override { return inner_.confirm(question); }
    void notify(const engine::Notice& notice) override { inner_.notify(notice); }

  private:
    engine::Prompts& inner_;
    std::function<int()> leftEdge_;
};

}  // namespace knockout::eight
