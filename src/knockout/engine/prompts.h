#pragma once

#include <QString>
#include <optional>
#include <vector>

// What the bracket engine asks the operator, and what it tells him. The knock-out windows answer
// through the dialogs and the message service; tests answer from a script.
namespace knockout::engine {

enum class Winner { A, B };

// The match the score dialog is opened for. Player A is the upper slot's player.
struct ScoreRequest {
    QString nameA, nameB;
    int numberA = 0, numberB = 0;
    int winningGames = 3;  // 2, 3 or 4
    // Given for a change of winner only: the stored text (winner's view) and the number of the
    // player who won it. A first entry preselects no winner.
    std::optional<QString> oldResult;
    int oldWinnerNumber = 0;
    std::optional<int> left;  // left edge of the dialog; centred without one
};

// An accepted score: the games from the match winner's view (his games positive), at most 24
// characters, and who won.
struct ScoreResult {
    QString text;
    Winner winner = Winner::A;
};

// Where the table choice opens: at the mouse, or at a fixed place when a scanner called.
struct PopupPlace {
    bool fixed = false;
    int row = 0, column = 0;
};

// A yes/no question with the system's own text.
struct Question {
    QString text;
    QString title;
    bool noByDefault = false;
    bool okCancel = false;  // OK and Cancel instead of Yes and No
};

// A message with the system's own text; autoCloseMs > 0 closes it by itself.
struct Notice {
    QString text;
    QString title;
    int autoCloseMs = 0;
};

class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual std::optional<ScoreResult> askScore(const ScoreRequest& request) = 0;
    // The corrected text (winner's view) or nothing when the operator cancelled.
    virtual std::optional<QString> askCorrection(const QString& current, int winningGames) = 0;
    // One of the free tables, or nothing (no choice, or 0).
    virtual std::optional<int> chooseTable(const std::vector<int>& freeTables,
                                           std::optional<int> planned, PopupPlace place) = 0;
    virtual bool confirm(const Question& question) = 0;
    virtual void notify(const Notice& notice) = 0;
};

}  // namespace knockout::engine
