#include <gtest/gtest.h>

#include <QDialog>
#include <QWindow>

#include "platform/blank_titles.h"

// An empty title would show the program's name in the title bar; a blank one shows nothing.
TEST(BlankTitles, WindowsWithoutTitleShowABlankOneAndTitledOnesKeepTheirs) {
    platform::keepEmptyTitlesBlank();
    QDialog untitled;
    untitled.show();
    ASSERT_NE(untitled.windowHandle(), nullptr);
    EXPECT_EQ(untitled.windowHandle()->title(), QStringLiteral(" "));
    EXPECT_TRUE(untitled.windowTitle().isEmpty()) << "the window's own title stays as set";

    QDialog titled;
    titled.setWindowTitle(QStringLiteral("FEHLER:"));
    titled.show();
    EXPECT_EQ(titled.windowHandle()->title(), QStringLiteral("FEHLER:"));

    titled.setWindowTitle(QString());
    EXPECT_EQ(titled.windowHandle()->title(), QStringLiteral(" "));
    untitled.setWindowTitle(QStringLiteral("INFO:"));
    EXPECT_EQ(untitled.windowHandle()->title(), QStringLiteral("INFO:"));
}
