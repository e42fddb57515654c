/*
 * Creates the transfer, clear and help buttons of a score entry dialog and returns them
 * unconnected, so the caller still has to place them and hook up their clicks.
 */
#include "groupstage/score_entry_buttons.h"

#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "platform/named_button.h"

namespace groupstage {

ScoreEntryButtons scoreEntryButtons(QWidget* dialog, const QString& inputToolTip) {
    ScoreEntryButtons b;
    b.input = platform::namedButton(dialog, "Cmd_input", QStringLiteral("in Tabelle übertragen"),
                                    inputToolTip, platform::AutoDefault::Off);
    b.clear = platform::namedButton(dialog, "Cmd_Clear", QStringLiteral("Clear"),
                                    QStringLiteral("Eingabe löschen."), platform::AutoDefault::Off);
    b.help = new QToolButton(dialog);
    b.help->setObjectName(QStringLiteral("Img_Hilfe"));
    b.help->setIcon(dialog->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    b.help->setToolTip(QStringLiteral("Klicken für eine kurze Erklärung zur Eingabe."));
    // Without a focus policy, a click on the help icon leaves the keyboard focus where it was.
    b.help->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace groupstage
