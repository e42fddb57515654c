// The scanner box's reads in the Top24 variant A window: what the sheet's code asks, on the sex
// it names.
#include "knockout/top24a/form_top24a.h"
#include "knockout/top24a/top24a_output_profile.h"
#include "platform/messages.h"

namespace knockout::top24a {

// Acts on the decision made from the code and the current tables. The input is cleared whatever
// the outcome, and both ways out arm the timer with the delay that the decision carries.
void Form_Top24a::scanned(const QString& code) {
    const output::TopScan s = output::decideTopScan(code, top24aScan(), bracket(), occupancy());
    barCodeValue_.clear();
    if (s.action == output::TopScan::Action::Refuse)
        platform::messages().present(output::scanMessage(s.notice));
    if (s.action == output::TopScan::Action::None || s.action == output::TopScan::Action::Refuse) {
        armTimer(s.restartMs);
        return;
    }
    // Every key other than "D" counts as men.
    const Sex sex = s.partKey == u"D" ? Sex::Women : Sex::Men;
    // The actions below receive only a slot name, which both sexes have, so the window must show
    // the right sex first. A women's sheet scanned while the men are on show switches the window,
    // and it stays on the women.
    if (sex != sex_) chooseSex(sex);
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

}  // namespace knockout::top24a
