#include "knockout/top48/cont_zp_autom.h"

namespace knockout::top48 {
namespace {

AutoRequest requestOf(const AutoScheduleInputs& in) {
    AutoRequest r;
    r.startBox = in.startBox;
    r.minutesPerMatch = in.minutesPerMatch;
    r.first = in.womenFirst ? Sex::Women : Sex::Men;
    r.sharing = in.simultaneous ? Sharing::Simultaneous : Sharing::Separate;
    return r;
}

}  // namespace

Cont_ZpAutom::Cont_ZpAutom(ScheduleState& state, QWidget* window)
    : AutoSchedulePanel(
          QStringLiteral("m/w  starten getrennt.             ( T1-T24 )"),
          [&state](const AutoScheduleInputs& in) { return state.planAutomatically(requestOf(in)); },
          window) {}

}  // namespace knockout::top48
