#include "knockout/common/display_handover.h"

#include "platform/screen_registry.h"
#include "store/store_error.h"

namespace knockout {

void handToDisplay(const std::vector<std::pair<bool*, QString>>& changed,
                   void (shell::ExtSpeichern::*copyMethod)()) {
    auto* ext =
        platform::screens().windowAs<shell::ExtSpeichern>(QStringLiteral("Ext_xy_Speichern"));
    if (!ext) return;
    for (const auto& [flag, table] : changed) {
        if (!*flag) continue;
        ext->dx_Gruppe = table;
        try {
            (ext->*copyMethod)();
        } catch (const store::StoreError&) {
            // The display copy is a convenience for the hall; the draw goes on without it.
        }
        *flag = false;
    }
}

}  // namespace knockout
