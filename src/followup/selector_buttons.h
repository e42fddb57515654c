#pragma once

#include <span>

#include "followup/top/top_system_def.h"

// The buttons of the special-systems selector: five open a knock-out window, six bring a TOP
// page of the follow-up window to the front.
namespace followup {

struct SelectorButtonDef {
    const char* name;
    const char* caption;
    const char* tooltip;
    const char* window;  // the knock-out window's name; nullptr for a TOP page button
    TopSystem system = TopSystem::Top24;  // the TOP page
    const char* indicator = nullptr;      // what the special page's indicator then reads
};

// In the order they stand on the page.
std::span<const SelectorButtonDef> knockoutButtons();
std::span<const SelectorButtonDef> topPageButtons();

}  // namespace followup
