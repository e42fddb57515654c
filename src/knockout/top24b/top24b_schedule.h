#pragma once

#include "knockout/common/schedule_descriptor.h"

// The schedule of Top24 variant B: the 32 matches of a sex in four rounds of eight; the men and
// the women are the panel's views.
namespace knockout::top24b {

inline constexpr int kSexRows = 48;

const ScheduleDescriptor& top24bSchedule();

}  // namespace knockout::top24b
