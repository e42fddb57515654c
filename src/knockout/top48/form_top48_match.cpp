// The slot menu of the Top48 window and what the player picker sees of it.
#include <QFrame>
#include <QMenu>

#include "knockout/common/group_panel.h"
#include "knockout/top48/form_top48.h"

namespace knockout::top48 {

void Form_Top48::menu_rc(const QString& slot, const QPoint& globalPos) {
    groups_->hide();
    if (QMenu* menu = topSlotMenu(slot)) menu->popup(globalPos);
}

// The player picker's view of the window.

PickerView Form_Top48::view() const {
    PickerView v;
    v.ko80Teil = part_.offset();
    return v;
}

QString Form_Top48::ueberschrift() const {
    return QStringLiteral(" TOP 48   ");
}

void Form_Top48::hideHelpPanels() {
    info_->hide();
    groups_->hide();
}

}  // namespace knockout::top48
