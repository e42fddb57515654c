/*
 * Makes the take-over, clear and help buttons of the score dialogs. The bundle is put together
 * from the same two functions that also serve dialogs wanting only clear and help. No click is
 * connected here, so each dialog does that itself.
 */
#include "platform/score_entry_buttons.h"

#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "platform/named_button.h"

namespace platform {

ScoreEntryButtons scoreEntryButtons(QWidget* dialog, const QString& inputToolTip) {
    // The struct's pointers have no start values, so each must be set before it is returned.
    ScoreEntryButtons b;
    b.input = platform::namedButton(dialog, "Cmd_input", QStringLiteral("in Tabelle übertragen"),
                                    inputToolTip, platform::AutoDefault::Off);
    b.clear = scoreClearButton(dialog);
    b.help = scoreHelpButton(dialog);
    return b;
}

QPushButton* scoreClearButton(QWidget* dialog) {
    return platform::namedButton(dialog, "Cmd_Clear", QStringLiteral("Clear"),
                                 QStringLiteral("Eingabe löschen."), platform::AutoDefault::Off);
}

QToolButton* scoreHelpButton(QWidget* dialog) {
    auto* help = new QToolButton(dialog);
    help->setObjectName(QStringLiteral("Img_Hilfe"));
    help->setIcon(dialog->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    help->setToolTip(QStringLiteral("Klicken für eine kurze Erklärung zur Eingabe."));
    // Without focus of its own, a click on help leaves the keyboard in the entry.
    help->setFocusPolicy(Qt::NoFocus);
    return help;
}

}  // namespace platform
