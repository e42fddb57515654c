#pragma once

#include <functional>

class QWidget;

namespace knockout {

// The help window on the mouse entry of the score dialogs belongs to the group-stage screens;
// the program puts it in at start. Without one the help picture does nothing.
using ScoreHelp = std::function<void(QWidget* dialog)>;
void setScoreHelp(ScoreHelp help);
// Opens the help window over the dialog and returns when it has closed.
void showScoreHelp(QWidget* dialog);

}  // namespace knockout
