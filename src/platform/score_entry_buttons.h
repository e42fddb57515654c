#pragma once

#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

namespace platform {

// The buttons both score dialogs offer under their keypad: take the entry into the table,
// clear it, and the help button. Each dialog adds its own close button and lays them out.
struct ScoreEntryButtons {
    QPushButton* input;
    QPushButton* clear;
    QToolButton* help;
};

ScoreEntryButtons scoreEntryButtons(QWidget* dialog, const QString& inputToolTip);

// The clear button and the help button alone, for a dialog without a take-over button.
QPushButton* scoreClearButton(QWidget* dialog);
QToolButton* scoreHelpButton(QWidget* dialog);

}  // namespace platform
