/*
 * Answers the engine's questions by passing them to dialogs over the owner window or to the
 * message service. Each question waits for the operator and comes back as a plain value.
 */
#include "knockout/common/window_prompts.h"

#include "knockout/common/result_correction_dialog.h"
#include "knockout/common/score_dialog.h"
#include "knockout/common/table_choice.h"
#include "platform/messages.h"

namespace knockout {

// The owner is held in a QPointer, which turns null when the widget is destroyed, so no dialog
// gets a dangling parent.
std::optional<engine::ScoreResult> WindowPrompts::askScore(const engine::ScoreRequest& request) {
    return askKnockoutScore(owner_, request);
}

std::optional<QString> WindowPrompts::askCorrection(const QString& current, int winningGames) {
    return askResultCorrection(owner_, current, winningGames);
}

std::optional<int> WindowPrompts::chooseTable(const std::vector<int>& freeTables,
                                              std::optional<int> planned,
                                              engine::PopupPlace place) {
    return chooseTableByPopup(owner_, freeTables, planned, place);
}

bool WindowPrompts::confirm(const engine::Question& q) {
    using platform::Answer;
    const platform::Buttons buttons =
        q.okCancel ? platform::Buttons::OkCancel : platform::Buttons::YesNo;
    const Answer no = q.okCancel ? Answer::Cancel : Answer::No;
    const Answer yes = q.okCancel ? Answer::Ok : Answer::Yes;
    // Only the yes of the shown button pair confirms. With okCancel and noByDefault both set,
    // Cancel is preset and only Ok gives true.
    return platform::messages().ask(q.text, q.title, platform::Icon::Stop, buttons,
                                    q.noByDefault ? no : Answer::None) == yes;
}

void WindowPrompts::notify(const engine::Notice& n) {
    // A time of zero or less means a plain message without automatic closing.
    if (n.autoCloseMs > 0)
        platform::messages().timed(n.text, n.autoCloseMs, n.title);
    else
        platform::messages().tell(n.text, n.title, platform::Icon::Stop);
}

}  // namespace knockout
