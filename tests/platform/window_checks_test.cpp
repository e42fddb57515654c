/*
 * Shows real windows and asks two questions of them: does a modal window keep input from this one,
 * and do the window and its controls lie within reach. Each test builds its own windows, since the
 * answers depend on which are shown at that moment. Windows that are blocked or faulty on purpose
 * get the skipWindowWatch property before they are shown.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/window_checks.h"

TEST(WindowChecks, AWindowOutsideTheTopModalOneTakesNoInput) {
    QDialog menu;
    menu.setModal(true);
    menu.show();

    QWidget parentless(nullptr, Qt::Window);
    parentless.setProperty("skipWindowWatch", true);  // behind the modal one on purpose
    parentless.show();
    EXPECT_TRUE(platform::blockedByModal(&parentless));

    QWidget child(&menu, Qt::Window);
    child.show();
    EXPECT_FALSE(platform::blockedByModal(&child));
    EXPECT_FALSE(platform::blockedByModal(&menu));

    // Modal and a child of child: it now blocks its own parent, until hide() gives the input back.
    QDialog message(&child);
    message.setModal(true);
    message.show();
    EXPECT_TRUE(platform::blockedByModal(&child)) << "a newer modal window holds the older ones";
    EXPECT_FALSE(platform::blockedByModal(&message));
    message.hide();
    EXPECT_FALSE(platform::blockedByModal(&child));
}

TEST(WindowChecks, TooLargeWindowsAndControlsOutOfReachAreFound) {
    struct Case {
        const char* what;
        QSize window;
        QRect button;  // empty: no button
        bool frameless;
        int faults;
    };
    // On a 1280x1024 screen a height of 990 leaves 34 pixels for the title bar and passes, 1000
    // leaves 24 and fails. The buttons end at 390 + 22 = 412 of 400 and at 590 + 80 = 670 of 400's
    // width of 600.
    const Case cases[] = {
        {"fits", {1280, 990}, {10, 10, 80, 22}, false, 0},
        {"title bar pushes it off", {1280, 1000}, {}, false, 1},
        {"frameless may take the whole screen", {1280, 1024}, {}, true, 0},
        {"too wide", {1300, 600}, {}, true, 1},
        {"button below the bottom edge", {600, 400}, {10, 390, 80, 22}, false, 1},
        {"button beyond the right edge", {600, 400}, {590, 10, 80, 22}, false, 1},
    };
    for (const Case& c : cases) {
        QWidget w(nullptr, c.frameless ? Qt::Window | Qt::FramelessWindowHint : Qt::Window);
        w.resize(c.window);
        if (!c.button.isEmpty()) {
            auto* b = new QPushButton(QStringLiteral("OK"), &w);
            b->setGeometry(c.button);
        }
        w.setProperty("skipWindowWatch", true);  // faulty on purpose
        w.show();
        EXPECT_EQ(platform::placementFaults(&w).size(), c.faults) << c.what;
    }
}

// The content is far larger than the 400x300 window, yet scrolling brings its parts into view, so
// no fault may be counted.
TEST(WindowChecks, ContentOfAScrolledAreaCountsAsReachable) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* area = new QScrollArea(&w);
    auto* content = new QWidget;
    content->setMinimumSize(2000, 3000);
    area->setWidget(content);
    layout->addWidget(area);
    w.resize(400, 300);
    w.show();
    EXPECT_TRUE(platform::placementFaults(&w).isEmpty());
}
