// The scanner box's reads in the Top48 window: what the sheet's code asks, on the part it
// names.
#include "knockout/top48/form_top48.h"
#include "knockout/top48/top48_output_profile.h"
#include "platform/messages.h"

namespace knockout::top48 {

void Form_Top48::scanned(const QString& code) {
    const output::TopScan s = output::decideTopScan(code, top48Scan(), bracket(), occupancy());
    barCodeValue_.clear();
    if (s.action == output::TopScan::Action::Refuse)
        platform::messages().present(output::scanMessage(s.notice));
    if (s.action == output::TopScan::Action::None || s.action == output::TopScan::Action::Refuse) {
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
        case output::TopScan::Action::ResultEntry:
            rc_gewinner(slot);
            break;
        case output::TopScan::Action::Call:
            callScannedPair(slot, s.nameA, s.nameB);
            break;
        case output::TopScan::Action::ChangeWinner:
            rc_gew_wechsel(slot);
            break;
        default:
            break;
    }
    armTimer(s.restartMs);
}

}  // namespace knockout::top48
