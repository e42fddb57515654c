#pragma once

#include <QPointer>
#include <QWidget>

#include "knockout/engine/prompts.h"

namespace knockout {

// The engine's questions as a knock-out window asks them: the score and correction dialogs,
// the table popup and the program's message service.
class WindowPrompts : public engine::Prompts {
  public:
    explicit WindowPrompts(QWidget* owner) : owner_(owner) {}

    std::optional<engine::ScoreResult> askScore(const engine::ScoreRequest& request) override;
    std::optional<QString> askCorrection(const QString& current, int winningGames) override;
    std::optional<int> chooseTable(const std::vector<int>& freeTables, std::optional<int> planned,
                                   engine::PopupPlace place) override;
    bool confirm(const engine::Question& question) override;
    void notify(const engine::Notice& notice) override;

  private:
    QPointer<QWidget> owner_;
};

}  // namespace knockout
