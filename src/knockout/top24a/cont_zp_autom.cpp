/*
 * Sets up the automatic schedule panel with its caption and a callback that passes the operator's
 * inputs to the schedule state.
 */
#include "knockout/top24a/cont_zp_autom.h"

namespace knockout::top24a {
namespace {

AutoScheduleRequest requestOf(const AutoScheduleInputs& in) {
    return {in.startBox, in.minutesPerMatch, in.womenFirst, in.simultaneous};
}

}  // namespace

// The callback holds state by reference, so state must outlive its last call.
Cont_ZpAutom::Cont_ZpAutom(ScheduleState& state, QWidget* window)
    : AutoSchedulePanel(
          QStringLiteral("m/w  starten getrennt.             ( T1-T12 )"),
          [&state](const AutoScheduleInputs& in) { return state.planAutomatically(requestOf(in)); },
          window) {}

}  // namespace knockout::top24a
