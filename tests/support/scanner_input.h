#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "support/named_child.h"

// Types the code into the window's scanner box and ends it with Enter, as a keyboard-wedge
// scanner does.
inline void typeIntoScannerBox(QWidget* window, const QString& code) {
    auto* box = namedChild<QLineEdit>(window, "Txt_BarCode");
    ASSERT_TRUE(box->isVisible());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    box->setFocus();
    QTest::keyClicks(box, code);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
}
