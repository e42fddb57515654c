#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

#include "followup/selector_buttons.h"
#include "followup/top/evaluation_marks.h"
#include "platform/messages.h"
#include "store/work_folder.h"

// What a knock-out button of the special-systems selector does: at most one of the windows of
// Top24 variant A, Top24 variant B and Top48 is open (their bracket files exist only once), and
// every knock-out window exists only once; an open one is only restored. Otherwise every group
// is evaluated afresh by the window that opens.
//
// A knock-out window that takes the program-wide scanner switch offers what the hand-over uses:
// the 8- and 16-player windows the property "Bar_Code8_Aktiv" and the invokable method
// "BarCode_aktivieren"; Top24 variant A its scanner toggle "Cmd_BarCode". The focus goes to the
// window's off-screen "Dummy", or for Top24 variant B to its "Cmd_Schiri_Zettel".
namespace followup {

// The window a button finds open, and what it says first.
struct OpenWindowFound {
    QWidget* window = nullptr;
    std::optional<platform::Message> message;  // another of the three closes first
};

// The first of the windows, in the order given, that is open and whose window name (in
// capitals, compared whole) is one the button's rules list.
std::optional<OpenWindowFound> findOpenKnockout(const SelectorButtonDef& button,
                                                const QList<QWidget*>& windows);

// "          Top24 Variante A   zuerst schließen !" .., for the window named; 5 seconds.
platform::Message closeFirstMessage(const QString& windowName);

// tt_Array starts afresh: every group is evaluated again by the next window or page, unless
// the group list has no record at all.
void prepareEvaluation(const store::WorkFolder& work, EvaluationMarks& marks);

enum class KnockoutLaunch {
    Restored,      // the window was open already (and is restored if it was minimised)
    NotAvailable,  // this version has no such window: the notice was shown
    Opened,
    Failed,  // the opener gave no window
};

// The whole click, through the program's screen registry, flags and message service.
KnockoutLaunch launchKnockout(const SelectorButtonDef& button, const store::WorkFolder& work,
                              EvaluationMarks& marks);

}  // namespace followup
