#pragma once

class QButtonGroup;
class QWidget;

namespace platform {

// The option group "Optiongroup2" of the screens that build game tables: four push buttons
// "2" to "5" for the winning games, "3" pressed. The buttons are in `group` under their
// numbers (checkedId() is the choice), named "Option2" to "Option5".
QWidget* winningGamesChoice(QWidget* parent, QButtonGroup* group);

}  // namespace platform
