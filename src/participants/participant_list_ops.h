#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "participants/participant_list.h"
#include "participants/participant_screen_actions.h"
#include "platform/messages.h"

// The printed and Excel participant lists of the entry screen: their menus, the steps every
// list operation runs and the error box that guards them.
namespace participants {

enum class ListKind { PrintWithGroup, PrintWithoutGroup, ExcelWithGroup, ExcelWithoutGroup };

inline bool withGroup(ListKind k) {
    return k == ListKind::PrintWithGroup || k == ListKind::ExcelWithGroup;
}
inline bool isExcel(ListKind k) {
    return k == ListKind::ExcelWithGroup || k == ListKind::ExcelWithoutGroup;
}

struct ListChoice {
    QString text;  // as the menu shows it, leading blanks included
    QString tag;   // order for printing; empty: entry order
    QString layout;
    QString mUeberschr1;
    QString excelList;
    bool separator = false;  // a separator line, not a choice
};

QString menuHeading(bool withGroup);
std::vector<ListChoice> menuChoices(bool withGroup);
QString noParticipantsMessage(bool withGroup);

// The five lines of the error box.
QString errorAllg1Text(int number, const QString& message, const QString& statement,
                       const QString& routine, int line);
// The error box (OK, question icon, "FEHLERMELDUNG:").
platform::Message error_allg1(int number, const QString& message, const QString& statement,
                              const QString& routine, int line);
inline constexpr int kStoreErrorNumber = 1;  // a failure of the table store
inline constexpr int kOtherErrorNumber = 2;  // any other failure

struct ListOperationContext {
    const ParticipantScreenActions* actions = nullptr;
    store::WorkFolder work{QString()};
    QString turnierName;  // ueschr0
    bool printerDialog = false;
    QString routine;                   // named in the error box
    std::function<void()> endNewMode;  // loads the current participant when new mode is on
    // Shows the menu; the index of the chosen entry of the choices, or -1 when closed without
    // a choice.
    std::function<int(const QString& heading, const std::vector<ListChoice>& choices)>
        chooseFromMenu;
    // Shows a message to the operator (the error box, "no participants").
    std::function<void(const platform::Message& message)> tell;
};

// Runs one list operation: remembers the list's place, shows the menu, hands the chosen list
// the participants with (or without) a group, and puts the list back. An error of any step is
// shown by ctx.tell as error_allg1 and the operation goes on with its next step, so that the list
// is always put back.
void runListOperation(ListKind kind, ParticipantList& list, const ListOperationContext& ctx);

}  // namespace participants
