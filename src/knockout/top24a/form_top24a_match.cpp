// The slot menu of the Top24 variant A window and what the player picker sees of it.
#include <QFrame>
#include <QMenu>

#include "knockout/common/group_panel.h"
#include "knockout/top24a/form_top24a.h"

namespace knockout::top24a {

void Form_Top24a::menu_rc(const QString& slot, const QPoint& globalPos) {
    groups_->hide();
    QMenu* menu = topSlotMenu(slot);
    if (!menu) return;
    // The scanner waits while the menu and what it runs are open; the menu goes once they end.
    barCode8Pause_ = true;
    connect(menu, &QObject::destroyed, this, [this] { endPause(); });
    menu->popup(globalPos);
}

// The player picker's view of the window.

PickerView Form_Top24a::view() const {
    PickerView v;
    v.ko80Teil = ko_80_teil();
    return v;
}

QString Form_Top24a::ueberschrift() const {
    return QStringLiteral(" TOP 24");
}

void Form_Top24a::hideHelpPanels() {
    info_->hide();
    groups_->hide();
}

}  // namespace knockout::top24a
