#pragma once

#include <QString>

#include "knockout/common/discipline_kind.h"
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

// The help panel `Cont_Info1`: how the draws are worked with the mouse, hidden at first.
QFrame* buildHelpPanel(QWidget* window);

// The settings panel's choice of the table window: `Tisch_Show` set, and the window shown (a
// new one when none is open) or released.
void switchTableWindow(const store::WorkFolder& work, bool on);

// The table window `Tisch_Belegung` beside a window just opened, while `Tisch_Show` is on: the
// open one shown, or a new one when the occupancy exists; it belongs to the main menu.
void showTableWindowBeside(const store::WorkFolder& work, QWidget* menu);

}  // namespace knockout
