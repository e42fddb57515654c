#pragma once

#include <QDate>
#include <QString>

#include "followup/top/evaluation_marks.h"
#include "platform/messages.h"
#include "platform/path_map.h"
#include "store/work_folder.h"

namespace followup {

// What a TOP build works with besides the page: the folders, the screen's evaluation marks, the
// message service and today's date.
struct TopContext {
    store::WorkFolder work;
    EvaluationMarks& marks;
    platform::Messages& messages;
    QDate today;
    QString displayDir = platform::displayFolder();
};

}  // namespace followup
