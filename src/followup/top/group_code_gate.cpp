/*
 * Turns the text of a box into a group code or a reason for refusing it, and words the two
 * complaints a page can show about such a box.
 */
#include "followup/top/group_code_gate.h"

#include "platform/outcome.h"
#include "shell/group_code.h"

namespace followup {

TopCode topCode(const QString& text) {
    const participants::GroupCodeResult checked = participants::checkGroupCode(text);
    if (!checked.accepted()) return {{}, checked.message};
    // The prefix is tested on the checked code, not on the raw text. A refusal leaves the code
    // empty, so a caller cannot go on with it by mistake.
    if (checked.code.startsWith(QStringLiteral("___"))) {
        return {{},
                QStringLiteral("3 Unterstrich-Zeichen: '___1'  als Gruppenname intern reserviert "
                               "!!\n(Gruppename für Schiri-Zettel Sammelausdrucke.)")};
    }
    return {checked.code, {}};
}

platform::Message topCodeRefusal(const QString& box, const TopCode& refused) {
    return platform::toTell(box + QStringLiteral(":\n\n") + refused.message,
                            QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
}

platform::Message missingCodeMessage(const QString& box) {
    return platform::toTell(box + QStringLiteral(":\n\nKein Gruppenname eingetragen !"),
                            QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
}

}  // namespace followup
