#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <functional>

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

// A keyboard-wedge scanner's keys as the window system hands them over: the whole code and its
// closing Enter queued for the window at once, each key taken by whichever control has the
// focus when the program comes to it.
inline void postScannerCode(QWidget* window, const QString& code) {
    QWindow* target = window->windowHandle();
    ASSERT_NE(target, nullptr);
    const auto post = [target](int key, Qt::KeyboardModifiers mods, const QString& text) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(target, new QKeyEvent(type, key, mods, text));
    };
    for (const QChar c : code)
        post(c.toUpper().unicode(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    post(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

// The code typed by the scanner while another control of the window still has the focus that
// the box is waiting to get back; true once done() holds.
inline bool scannedBeforeTheFocusIsBack(QWidget* window, const QString& code,
                                        const std::function<bool()>& done) {
    if (namedChild<QLineEdit>(window, "Txt_BarCode")->hasFocus()) {
        ADD_FAILURE() << "the scanner box has the focus already";
        return false;
    }
    postScannerCode(window, code);
    return QTest::qWaitFor(done);
}
