// Where a window goes among the windows it is used with: beside them where the room allows,
// else overlapping with every title bar and a part of every window in view.
#include <gtest/gtest.h>

#include "platform/window_placement.h"

namespace {

constexpr int kTitle = 25;
// The screen left of the table windows' column, as the knock-out windows have it.
const QRect kRoom(0, 0, 1060, 1024);

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// The inside (below the title bar) of a frame that the other leaves in view: the longest
// stretch of a full-height column or full-width row band.
int insideBand(const QRect& w, const QRect& over) {
    const QRect inside = w.adjusted(0, kTitle, 0, 0);
    const QRect hidden = inside.intersected(over);
    if (hidden.isEmpty()) return std::min(inside.width(), inside.height());
    return std::max({hidden.left() - inside.left(), inside.right() - hidden.right(),
                     hidden.top() - inside.top(), inside.bottom() - hidden.bottom()});
}

TEST(WindowPlacement, EveryWindowStaysReachableWhicheverIsInFront) {
    const struct Case {
        const char* what;
        std::vector<QRect> there;
        QSize frame;
        bool apart;      // side by side: they do not overlap at all
        bool allInView;  // the title bar and the inside of each in view; else one of the two
    } cases[] = {
        {"alone, at the top left", {}, {930, 660}, true, true},
        {"two narrow ones side by side", {{0, 0, 500, 660}}, {520, 700}, true, true},
        {"eight-player beside sixteen-player: too wide, overlapped",
         {{0, 0, 930, 660}},
         {1032, 690},
         false,
         true},
        {"a third one over two side by side",
         {{0, 0, 520, 700}, {530, 0, 520, 700}},
         {600, 500},
         false,
         true},
        // The eight-player window spans the room but 28 pixels, and the sixteen-player window
        // cannot go below it: behind it, the sixteen-player window keeps its lower part to click.
        {"sixteen-player beside eight-player", {{0, 0, 1032, 690}}, {930, 660}, false, false},
    };
    for (const Case& c : cases) {
        const QList<QRect> others(c.there.begin(), c.there.end());
        const QRect placed(platform::placeWithin(kRoom, c.frame, others, kTitle), c.frame);
        SCOPED_TRACE(std::string(c.what) + ": placed at " + text(placed));
        EXPECT_TRUE(kRoom.contains(placed));
        bool apart = true;
        for (const QRect& o : others) {
            apart &= !o.intersects(placed);
            // Each in front of the other in turn: the one behind keeps a stretch of its title bar
            // to grab and a part of its inside to click.
            for (const auto& [back, front] : {std::pair{o, placed}, std::pair{placed, o}}) {
                const bool title =
                    platform::titleInView(back, front, kTitle) >= platform::kTitleInView;
                const bool inside = insideBand(back, front) >= platform::kInsideInView;
                if (c.allInView) {
                    EXPECT_TRUE(title) << text(back) << " behind " << text(front);
                    EXPECT_TRUE(inside) << text(back) << " behind " << text(front);
                } else {
                    EXPECT_TRUE(title || inside) << text(back) << " behind " << text(front);
                }
            }
        }
        EXPECT_EQ(apart, c.apart);
    }
}

// The selector they are opened from stays beneath them, at the bottom of the room: brought
// forward, it leaves every title bar in view above it, and the windows used together keep both
// their title bars and their insides in view of each other.
TEST(WindowPlacement, TheTitleBarsStayInViewAboveAWindowBeneath) {
    const QRect selector(0, 164, 1062, 860);
    const QRect sixteen(platform::placeWithin(kRoom, {930, 660}, {}, kTitle, {selector}),
                        QSize(930, 660));
    const QRect eight(platform::placeWithin(kRoom, {1032, 690}, {sixteen}, kTitle, {selector}),
                      QSize(1032, 690));
    for (const QRect& w : {sixteen, eight}) {
        SCOPED_TRACE(text(w));
        EXPECT_TRUE(kRoom.contains(w));
        EXPECT_GE(platform::titleInView(w, selector, kTitle), platform::kTitleInView);
    }
    for (const auto& [back, front] : {std::pair{sixteen, eight}, std::pair{eight, sixteen}}) {
        EXPECT_GE(platform::titleInView(back, front, kTitle), platform::kTitleInView)
            << text(back) << " behind " << text(front);
        EXPECT_GE(insideBand(back, front), platform::kInsideInView)
            << text(back) << " behind " << text(front);
    }
}

TEST(WindowPlacement, AWindowAloneStandsAtTheTopLeftAndOneLargerThanTheRoomAtItsCorner) {
    EXPECT_EQ(platform::placeWithin(kRoom, {930, 660}, {}, kTitle), QPoint(0, 0));
    EXPECT_EQ(platform::placeWithin(QRect(100, 50, 800, 600), {900, 700}, {}, kTitle),
              QPoint(100, 50));
}

TEST(WindowPlacement, ATitleBarCountsAsInViewWhereItsUpperHalfIsFree) {
    const QRect w(0, 0, 600, 400);
    const struct {
        QRect over;
        int inView;
    } cases[] = {
        {{700, 0, 100, 100}, 600},  // beside it
        {{0, 0, 450, 300}, 150},    // over its left part, title bar and all
        {{0, 20, 600, 300}, 600},   // below the upper half of the bar
        {{0, 5, 600, 300}, 0},      // over nearly all of the bar
        {{-10, -10, 700, 500}, 0},  // over the whole window
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::titleInView(w, c.over, kTitle), c.inView) << text(c.over);
}

}  // namespace
