/*
 * Gives the shared automatic schedule box its variant B wording and converts its inputs to an
 * AutoRequest24, for the plan callback and for request() alike.
 */
#include "knockout/top24b/cont_zp_autom24.h"

namespace knockout::top24b {
namespace {

// Filled by position, so the order must match AutoRequest24; the third value is womenFirst
// reversed.
AutoRequest24 requestOf(const AutoScheduleInputs& in) {
    return {in.startBox, in.minutesPerMatch, !in.womenFirst, in.simultaneous};
}

}  // namespace

Cont_ZpAutom24::Cont_ZpAutom24(Plan24 plan, QWidget* window)
    : AutoSchedulePanel(
          QStringLiteral("m/w  starten getrennt.  ( nur 8 Tische T1 -T8 )"),
          QStringLiteral("m/w       \"   gleichzeitig.  (T1 -T8  und  T9 -T16)"), true,
          [plan = std::move(plan)](const AutoScheduleInputs& in) { return plan(requestOf(in)); },
          window) {}

AutoRequest24 Cont_ZpAutom24::request() const {
    return requestOf(inputs());
}

}  // namespace knockout::top24b
