#pragma once

#include "knockout/common/part_captions.h"
#include "knockout/common/schedule_descriptor.h"

// The Top48 schedule: the 48 matches of a part in five rounds of 12, 12, 12, 8 and 4, each fed
// only by seeding or by matches of earlier rounds; the four parts are the panel's views.
namespace knockout::top48 {

const ScheduleDescriptor& top48Schedule();

// The view of a part and the part of a view, in the order of the table: men places 1-24 and
// 25-48, women places 1-24 and 25-48.
int scheduleView(Part part);
Part partOfScheduleView(int view);

}  // namespace knockout::top48
