// The knock-out windows an operator uses together stand where each can be reached on the
// smallest screen, beside the table window they share: opened through their own openers as the
// special-systems selector opens them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <functional>

#include "app/start_program.h"
#include "knockout/common/tisch_belegung.h"
#include "knockout/eight/form_8haupt_8trost.h"
#include "knockout/sixteen/form_haupt_trost.h"
#include "platform/path_map.h"
#include "platform/program_flags.h"
#include "platform/recording_messages.h"
#include "platform/screen_registry.h"
#include "platform/window_checks.h"
#include "platform/window_placement.h"
#include "support/temp_folder.h"

namespace {

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// A window's frame with a title bar of the height every window is reckoned with.
QRect frameOf(const QWidget* w) {
    const QRect f = w->frameGeometry();
    return {f.topLeft(), QSize(f.width(), w->height() + platform::kTitleBarAllowance)};
}

// The inside of `back` that `front` leaves in view: the thickest uncovered band.
int insideBand(const QRect& back, const QRect& front) {
    const QRect inside = back.adjusted(0, platform::kTitleBarAllowance, 0, 0);
    const QRect hidden = inside.intersected(front);
    if (hidden.isEmpty()) return std::min(inside.width(), inside.height());
    return std::max({hidden.left() - inside.left(), inside.right() - hidden.right(),
                     hidden.top() - inside.top(), inside.bottom() - hidden.bottom()});
}

class WindowsTogether : public ::testing::Test {
  protected:
    void SetUp() override {
        drivesBefore_ = qgetenv("RUV_LAUFWERKE");
        qputenv("RUV_LAUFWERKE", tmp_.path().toUtf8());
        env_.workDir = tmp_.file(QStringLiteral("turnier"));
        env_.displayDir = platform::displayFolder();
        QDir().mkpath(env_.workDir);
        QDir().mkpath(env_.displayDir);
        shell::startUp(env_);
        ASSERT_TRUE(platform::flags().Tisch_Show) << "the table window is on at the start";
    }
    void TearDown() override {
        for (QPointer<QWidget>& w : opened_) delete w.data();
        platform::screens().release(QLatin1String(knockout::kTischanzeigeSpezial));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::flags() = platform::ProgramFlags{};
        qputenv("RUV_LAUFWERKE", drivesBefore_);
    }

    QWidget* open(const std::function<QWidget*(const store::WorkFolder&)>& opener) {
        QWidget* w = opener(store::WorkFolder(env_.workDir));
        opened_.append(w);
        QApplication::processEvents();
        return w;
    }

    TempFolder tmp_;
    QByteArray drivesBefore_;
    shell::StartEnvironment env_;
    platform::ScopedMessages messages_;
    QList<QPointer<QWidget>> opened_;
};

QWidget* sixteen(const store::WorkFolder& work) {
    return knockout::sixteen::Form_Haupt_Trost::open(work);
}
QWidget* eight(const store::WorkFolder& work) {
    return knockout::eight::Form_8Haupt_8Trost::open(work);
}

TEST_F(WindowsTogether, TheSixteenAndEightPlayerWindowsAndTheirTableWindowCanEachBeReached) {
    const struct {
        const char* what;
        std::function<QWidget*(const store::WorkFolder&)> first, second;
        // The title bar and a part of the inside of each in view whichever is in front; else at
        // least one of them.
        bool allInView;
    } cases[] = {
        {"sixteen-player window, then eight-player window", sixteen, eight, true},
        // The eight-player window spans the room but a few pixels: behind it, the sixteen-player
        // window keeps its lower part to click.
        {"eight-player window, then sixteen-player window", eight, sixteen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* a = open(c.first);
        QWidget* b = open(c.second);
        const QWidget* tables =
            platform::screens().window(QLatin1String(knockout::kTischanzeigeSpezial));
        ASSERT_NE(tables, nullptr);
        const QRect screen(QPoint(0, 0), platform::kSmallestScreen);
        for (const QWidget* w : {a, b}) {
            EXPECT_TRUE(screen.contains(frameOf(w))) << text(frameOf(w));
            EXPECT_FALSE(frameOf(w).intersects(tables->frameGeometry()))
                << text(frameOf(w)) << " covers the table window at "
                << text(tables->frameGeometry());
        }
        for (const auto& [back, front] : {std::pair{a, b}, std::pair{b, a}}) {
            const int title =
                platform::titleInView(frameOf(back), frameOf(front), platform::kTitleBarAllowance);
            const int inside = insideBand(frameOf(back), frameOf(front));
            const std::string where = text(frameOf(back)) + " behind " + text(frameOf(front));
            if (c.allInView) {
                EXPECT_GE(title, platform::kTitleInView) << where;
                EXPECT_GE(inside, platform::kInsideInView) << where;
            } else {
                EXPECT_TRUE(title >= platform::kTitleInView || inside >= platform::kInsideInView)
                    << where;
            }
        }
        for (QPointer<QWidget>& w : opened_) delete w.data();
        opened_.clear();
        QApplication::processEvents();
    }
}

}  // namespace
