// What the knock-out windows share of their opening, their canvas and their command bar.
#include <QPushButton>
#include <QScrollArea>

#include "knockout/common/bracket_window_base.h"
#include "knockout/common/draw_area.h"
#include "knockout/common/table_window.h"
#include "platform/screen_registry.h"
#include "platform/window_owner.h"
#include "platform/window_placement.h"

namespace knockout {

void BracketWindowBase::presentWithTableWindow(const QSize& size,
                                               const std::function<QWidget*()>& tableWindow) {
    QWidget* menu = parentWidget();
    setAttribute(Qt::WA_DeleteOnClose);
    placeAmongKnockouts(size, platform::flags().Tisch_Show);
    show();
    if (platform::flags().Tisch_Show) {
        QWidget* tables = tableWindow();
        // The table window outlives this window; beside the modal menu it must belong to it.
        if (tables && menu && !tables->parentWidget()) {
            tables->setParent(menu, tables->windowFlags());
            tables->show();
            // Shown anew after the change of parent: back to its column.
            if (auto* t = qobject_cast<TableWindow*>(tables)) t->placeOnScreen();
        }
    }
    activateWindow();
    dummy_->setFocus();
}

void BracketWindowBase::placeAmongKnockouts(const QSize& size, bool besideTableColumn) {
    QList<QWidget*> others;
    for (QWidget* w : platform::screens().windows()) {
        if (w != this && qobject_cast<BracketWindowBase*>(w)) others << w;
    }
    // The window it is opened from (the selector) stays open beneath them: their title bars
    // stay in view over it when the operator brings it forward.
    QList<QRect> beneath;
    const QWidget* opener = platform::ownerWindow();
    if (opener && opener != parentWidget() && opener->isVisible() &&
        opener->windowType() == Qt::Window && !others.contains(opener))
        beneath << opener->frameGeometry();
    platform::placeAmong(this, size, others,
                         platform::roomBeside(this, besideTableColumn ? kTableColumn : 0), beneath);
}

QScrollArea* BracketWindowBase::buildDrawArea(DrawArea* area) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("Zeichnung"));
    area_ = area;
    scroll->setWidget(area_);
    connect(area_, &DrawArea::slotRightClicked, this,
            [this](const QString& slot, const QPoint& at) { menu_rc(slot, at); });
    connect(area_, &DrawArea::slotDropped, this, &BracketWindowBase::drag_label_label);
    connect(area_, &DrawArea::resultDoubleClicked, this, &BracketWindowBase::t48_ergebn_korr);
    return scroll;
}

}  // namespace knockout
