/*
 * Asks for a playing table with a popup menu that blocks until it closes; the number travels as
 * the data of the picked action.
 */
#include "knockout/common/table_choice.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMenu>
#include <QWidget>

#include "knockout/engine/occupancy.h"

namespace knockout {

std::optional<int> chooseTableByPopup(QWidget* owner, const std::vector<int>& freeTables,
                                      std::optional<int> planned, engine::PopupPlace place) {
    QMenu menu(owner);
    menu.setObjectName(QStringLiteral("Menu_Tisch"));
    QString title = QStringLiteral("TISCH:");
    if (place.fixed && planned) title += QStringLiteral("  %1").arg(*planned);
    QAction* head = menu.addAction(title);
    head->setEnabled(false);
    menu.addSeparator();
    for (int t : freeTables) menu.addAction(engine::Occupancy::tischText(t))->setData(t);

    QPoint at = QCursor::pos();
    // Character cells become pixels through the owner's font: column 10 at an average width of 7
    // gives x = 70.
    if (place.fixed && owner) {
        const QFontMetrics fm(owner->font());
        at = owner->mapToGlobal(
            QPoint(place.column * fm.averageCharWidth(), place.row * fm.lineSpacing()));
    }
    QAction* picked = menu.exec(at);
    // An action without data reads as 0, so only entries with a positive table number count.
    if (!picked || picked == head || picked->data().toInt() <= 0) return std::nullopt;
    return picked->data().toInt();
}

}  // namespace knockout
