/*
 * Builds a temporary menu, runs it modally and returns the picked action's text, read while the
 * menu that owns the action still exists.
 */
#include "knockout/common/popup_choice.h"

#include <QCursor>
#include <QMenu>

namespace knockout {

QString popupChoice(QWidget* owner, const QStringList& entries) {
    QMenu menu(owner);
    menu.setObjectName(QStringLiteral("Menu_Auswahl"));
    for (const QString& e : entries) {
        if (e.isEmpty())
            menu.addSeparator();
        else
            menu.addAction(e);
    }
    const QAction* picked = menu.exec(QCursor::pos());
    return picked ? picked->text() : QString();
}

}  // namespace knockout
