#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Chooses the entry of the next popup menu whose text ends with the given text; an empty text
// closes the menu without a choice. Records what the menu offered.
struct MenuPick {
    QStringList offered;
    explicit MenuPick(const QString& choice) {
        QTimer::singleShot(0, [this, choice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions()) {
                offered << (a->isSeparator() ? QStringLiteral("---") : a->text());
            }
            for (QAction* a : menu->actions()) {
                if (!choice.isEmpty() && !a->isSeparator() && a->isEnabled() &&
                    a->text().endsWith(choice)) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            }
            menu->close();
        });
    }
};
