// The scanner box's reads in the Top48 window: what the sheet's code asks, on the part it
// names, and the call display beside the box.
#include <QFrame>
#include <QLabel>

#include "knockout/top48/form_top48.h"
#include "knockout/top48/top48_scan.h"
#include "platform/messages.h"

namespace knockout::top48 {

void Form_Top48::scanned(const QString& code) {
    const Top48Scan s = decideTop48Scan(code, bracket(), occupancy());
    barCodeValue_.clear();
    if (s.action == Top48Scan::Action::Refuse)
        platform::messages().present(output::scanMessage(s.notice));
    if (s.action == Top48Scan::Action::None || s.action == Top48Scan::Action::Refuse) {
        armTimer(s.restartMs);
        return;
    }
    // The part of the sheet on show first, as the operator would switch to it.
    TablePartition target;
    target.d1 = s.partKey.left(1);
    target.d2 = s.partKey.mid(2);
    selectPartition(target);
    const QString slot = QString::fromStdString(s.slot.padded()).trimmed();
    switch (s.action) {
        case Top48Scan::Action::ResultEntry:
            rc_gewinner(slot);
            break;
        case Top48Scan::Action::Call:
            if (const auto e = engine()) {
                if (const auto m = matchAt(*e, slot)) {
                    // The two names stay in view while the table is chosen at the fixed place.
                    callDisplay_->findChild<QLabel*>(QStringLiteral("Label1"))->setText(s.nameA);
                    callDisplay_->findChild<QLabel*>(QStringLiteral("Label2"))->setText(s.nameB);
                    callDisplay_->show();
                    apply(e->call(*m, engine::CallMode::Hand, engine::PopupPlace{true, 6, 118}));
                    callDisplay_->hide();
                }
            }
            break;
        case Top48Scan::Action::ChangeWinner:
            rc_gew_wechsel(slot);
            break;
        default:
            break;
    }
    armTimer(s.restartMs);
}

void Form_Top48::showCallDisplay(const QString& playerA, const QString& playerB) {
    callDisplay_->findChild<QLabel*>(QStringLiteral("Label1"))->setText(playerA);
    callDisplay_->findChild<QLabel*>(QStringLiteral("Label2"))->setText(playerB);
    callDisplay_->show();
}

void Form_Top48::hideCallDisplay() {
    callDisplay_->hide();
}

}  // namespace knockout::top48
