#pragma once

#include <QString>
#include <vector>

#include "knockout/common/discipline_kind.h"
#include "knockout/engine/partition.h"
#include "platform/messages.h"
#include "store/dbf_table.h"
#include "store/work_folder.h"

class QFrame;
class QWidget;

// What the eight- and the sixteen-player main and consolation windows do alike around their
// draws: the group assignment called from the group menu, the help panel, the table window
// beside a newly opened window.
namespace knockout {

class DisciplineHost;

// "Noch keine KO-Disziplin erstellt oder ausgewählt !" with the hint where to create one.
QString noDisciplineChosenText();
// "Noch keine KO-Disziplin erstellt !" with the same hint.
QString noDisciplineMadeText();

// "Vorrunden Gruppen zuordnen": refused without a discipline on show (the group menu is hidden
// then) or without a whole discipline in the bracket table; a group assignment already open is
// brought to the front, after a message when it belongs to the other window's draws; otherwise
// the assignment of the shown discipline opens.
void groupAssignmentCommand(DrawKind kind, DisciplineHost& host, const store::Table* bracket,
                            bool disciplineShown, QWidget* window, QFrame* groupMenu);

// "Hauptrunde erstellen" / "Trostrunde erstellen" may start: a discipline on show (otherwise the
// message, and the group menu hidden) and the bracket table there (otherwise its message).
bool drawBuildingAllowed(DrawKind kind, const store::WorkFolder& work, bool disciplineShown,
                         bool bracketOpen, QFrame* groupMenu);

// Before a draw is built anew over its first seats (the first `seats` rows of the half): Empty
// when none is taken, otherwise the operator's answer to the question whether its players go.
enum class Rebuild { Empty, Replace, Keep };
Rebuild askRebuild(const store::Table& bracket, const engine::PartitionRef& half, int seats,
                   bool mainDraw);

// The messages of a run, one after the other.
void showMessages(const std::vector<platform::Message>& messages);

// The help panel `Cont_Info1`: how the draws are worked with the mouse, hidden at first.
QFrame* buildHelpPanel(QWidget* window);

// The settings panel's choice of the table window: `Tisch_Show` set, and the window shown (a
// new one when none is open) or released.
void switchTableWindow(const store::WorkFolder& work, bool on);

// The table window `Tisch_Belegung` beside a window just opened, while `Tisch_Show` is on: the
// open one shown, or a new one when the occupancy exists; it belongs to the main menu.
void showTableWindowBeside(const store::WorkFolder& work, QWidget* menu);

}  // namespace knockout
