#pragma once

#include "knockout/common/schedule_descriptor.h"

// The schedule of Top24 variant A: the 44 matches of a sex in four rounds of 12, 12, 12 and 8;
// the men and the women are the panel's views.
namespace knockout::top24a {

inline constexpr int kWomenOffset = 64;

const ScheduleDescriptor& top24aSchedule();

}  // namespace knockout::top24a
