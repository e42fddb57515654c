#pragma once

#include <QString>

#include "knockout/common/schedule_boxes.h"

// The checks of the Top48 schedule boxes before they are stored; the boxes themselves are the
// knock-out systems' shared ones.
namespace knockout::top48 {

using knockout::blankTableBox;
using knockout::blankTimeBox;
using knockout::digitsOrBlanks;
using knockout::kMinutesMask;
using knockout::kTableMask;
using knockout::kTimeMask;
using knockout::minutesOf;
using knockout::storedTable;
using knockout::storedTime;
using knockout::tableBoxText;
using knockout::timeBoxText;
using knockout::timeProblem;

// Why a table box cannot be stored, in German; empty when it can. A blank box plans nothing
// and is fine; a table must be one of the 24 playing tables.
QString tableProblem(const QString& tableBox);

}  // namespace knockout::top48
