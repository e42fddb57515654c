#include "knockout/common/slot_menu.h"

#include <QMenu>

#include "knockout/common/part_paint.h"
#include "knockout/common/slot_label.h"

namespace knockout {

std::optional<engine::SlotName> slotNameOf(const QString& slot) {
    return engine::SlotName::parse(slot.trimmed().toStdString());
}

bool isFirstRoundSlot(const QString& slot) {
    const auto s = slotNameOf(slot);
    return s && s->letter == 'R' && s->number % 2 == 1;
}

std::optional<SlotOffer> slotOffer(const SlotLabel* label, const QString& slot) {
    if (!label || label->isFinal()) return std::nullopt;
    return SlotOffer{label->color() == kCalled, label->color() == kReady, isFirstRoundSlot(slot)};
}

SlotMenu::SlotMenu(QWidget* window) : window_(window), menu_(new QMenu(window)) {
    menu_->setObjectName(QStringLiteral("Menu_Feld"));
    menu_->setAttribute(Qt::WA_DeleteOnClose);
}

void SlotMenu::add(const QString& text, const std::function<void()>& run, bool enabled) {
    QAction* a = menu_->addAction(text);
    a->setEnabled(enabled);
    QObject::connect(a, &QAction::triggered, menu_, run);
}

void SlotMenu::separator() {
    menu_->addSeparator();
}

void SlotMenu::sheets(const QString& caption, const std::function<void()>& print,
                      const std::function<void()>& unmark) {
    menu_->addSeparator();
    QMenu* sheets = menu_->addMenu(caption);
    sheets->setObjectName(QStringLiteral("Menu_Schiri"));
    QObject::connect(sheets->addAction(QStringLiteral("Direkt drucken")), &QAction::triggered,
                     window_, print);
    sheets->addSeparator();
    QObject::connect(sheets->addAction(QStringLiteral("Markierung entfernen")), &QAction::triggered,
                     window_, unmark);
}

void SlotMenu::popup(const QPoint& at) {
    menu_->popup(at);
}

}  // namespace knockout
