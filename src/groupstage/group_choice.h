#pragma once

#include <QString>
#include <vector>

#include "platform/group_mover.h"
#include "store/work_folder.h"

class QLabel;
class QWidget;

// The group lists that the further-functions page hands to the HTML, Excel and upload pages.
namespace groupstage {

// The evaluated groups (those with a standings file), in the stored order of tt_ausw, each with
// "^" when none of its unlocked games lacks a result. Every row's `add` flag is rewritten to
// whether the group is evaluated. Locks play no part. Empty when tt_ausw is missing.
std::vector<platform::GroupMover::Row> evaluatedGroupRows(const store::WorkFolder& work);

// What the buttons to the HTML and Excel pages do: the tournament name read, the evaluated
// groups offered on the page's mover. False, after telling the operator, when there is none.
bool offerEvaluatedGroups(const store::WorkFolder& work, platform::GroupMover& mover,
                          QString& turnierName);

// Every group with seats (collective umpire-sheet groups left out), by group code, evaluated or
// not, locked or not. missing: how many of them lack the "^".
std::vector<platform::GroupMover::Row> exportGroupRows(const store::WorkFolder& work, int& missing);

// The warning about groups whose results are not all in; empty when every group is complete.
QString missingResultsWarning(int missing);

// The note written top to bottom beside the lists of the HTML and Excel pages.
QWidget* evaluatedOnlyNote(QWidget* parent);

}  // namespace groupstage
