#pragma once

#include <QFrame>
#include <functional>
#include <map>
#include <vector>

class QPushButton;

namespace knockout {

// One button of the command bar `Cmd_Hpt_Group`.
struct CommandDef {
    const char* member;
    const char* caption;
    const char* tip;
};

// The command bar: the window's buttons in their order, each running the action the window gives
// for its member name.
class CommandBar : public QFrame {
    Q_OBJECT
  public:
    using Actions = std::map<QString, std::function<void()>>;
    CommandBar(const Actions& actions, QWidget* parent, const std::vector<CommandDef>& defs);

    QPushButton* button(const char* member) const;
};

}  // namespace knockout
