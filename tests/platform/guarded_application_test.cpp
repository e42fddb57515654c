// The program's application object as the last net under the screens: a store failure that
// reaches the event loop is told, and the program goes on taking input.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "platform/guarded_application.h"
#include "platform/recording_messages.h"
#include "store/store_error.h"

namespace {

TEST(GuardedApplication, AStoreFailureReachingTheEventLoopIsToldAndTheProgramGoesOn) {
    platform::ScopedMessages msgs;
    QPushButton failing(QStringLiteral("Speichern"));
    int clicks = 0;
    QObject::connect(&failing, &QPushButton::clicked, [&] {
        ++clicks;
        if (clicks == 1) throw store::StoreError(QStringLiteral("tt_alle.dbf ist beschädigt."));
    });
    failing.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&failing));

    QTest::mouseClick(&failing, Qt::LeftButton);
    ASSERT_EQ(msgs->count(), 1);
    EXPECT_EQ(msgs->last().text,
              QStringLiteral("Der Vorgang wurde abgebrochen:\n\ntt_alle.dbf ist beschädigt."));
    EXPECT_EQ(msgs->last().title, QStringLiteral("FEHLER:"));

    // The next click is handled as usual.
    QTest::mouseClick(&failing, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(msgs->count(), 1);
}

}  // namespace

// The test runs under the application object the program itself uses.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Without a display, also when CTest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::GuardedApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
