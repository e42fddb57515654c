/*
 * Keeps one program-wide set of actions, created empty on first use; readers get a reference, so
 * they see later replacements.
 */
#include "shell/click_tt_actions.h"

namespace shell {
namespace {

ClickTtActions& installed() {
    static ClickTtActions actions;
    return actions;
}

}  // namespace

const ClickTtActions& clickTtActions() {
    return installed();
}

ClickTtActions setClickTtActions(ClickTtActions actions) {
    ClickTtActions before = std::move(installed());
    installed() = std::move(actions);
    return before;
}

}  // namespace shell
