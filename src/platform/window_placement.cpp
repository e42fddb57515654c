#include "platform/window_placement.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/screen_fit.h"
#include "platform/window_checks.h"
#include "platform/window_owner.h"

namespace platform {

namespace {

// The inside of a frame: below its title bar.
QRect insideOf(const QRect& frame, int titleBar) {
    return frame.adjusted(0, titleBar, 0, 0);
}

// The largest square-ish stretch of the inside of `window` that `over` leaves in view: the
// shorter side of the biggest uncovered band left, right, above or below it.
int insideInView(const QRect& window, const QRect& over, int titleBar) {
    const QRect inside = insideOf(window, titleBar);
    const QRect hidden = inside.intersected(over);
    if (hidden.isEmpty()) return std::min(inside.width(), inside.height());
    const int left = hidden.left() - inside.left();
    const int right = inside.right() - hidden.right();
    const int above = hidden.top() - inside.top();
    const int below = inside.bottom() - hidden.bottom();
    return std::max({std::min(left, inside.height()), std::min(right, inside.height()),
                     std::min(above, inside.width()), std::min(below, inside.width())});
}

struct Candidate {
    QPoint at;
    bool apart = true;  // covers none of the others
    // Whichever of a pair is in front, the one behind keeps a stretch of its title bar and a part
    // of its inside in view (all), or at least one of the two, to bring it forward (each); the
    // windows used together first (together), then also with those beneath (all).
    bool eachReachable = true;
    bool togetherInView = true;
    bool allInView = true;
    int title = 0;   // the least title stretch in view, over all pairs and both orders
    int inside = 0;  // the least inside in view, likewise
    auto key() const {
        return std::make_tuple(apart, eachReachable, togetherInView, allInView, title, inside,
                               -at.y(), -at.x());
    }
};

Candidate judge(const QRect& frame, const QList<QRect>& others, const QList<QRect>& beneath,
                int titleBar) {
    Candidate c;
    c.at = frame.topLeft();
    c.title = frame.width();
    c.inside = std::min(frame.width(), frame.height() - titleBar);
    const auto behind = [&](const QRect& back, const QRect& front, bool together) {
        const int title = titleInView(back, front, titleBar);
        const int inside = insideInView(back, front, titleBar);
        const bool inView = title >= kTitleInView && inside >= kInsideInView;
        c.allInView &= inView;
        if (together) c.togetherInView &= inView;
        c.eachReachable &= title >= kTitleInView || inside >= kInsideInView;
        c.title = std::min(c.title, title);
        c.inside = std::min(c.inside, inside);
    };
    for (const QRect& o : others) {
        if (o.intersects(frame)) c.apart = false;
        behind(o, frame, true);
        behind(frame, o, true);
    }
    for (const QRect& o : beneath) {
        behind(o, frame, false);
        behind(frame, o, false);
    }
    return c;
}

// What the window system adds around a window: the borders' width and the title bar's height,
// measured on the window itself once shown, else on another window of the program.
// A title bar is reckoned at least as high as a typical one, so that a window system that draws
// none (or draws it late) leaves room for one all the same.
QSize frameAllowance(const QWidget* window) {
    if (window->windowFlags() & Qt::FramelessWindowHint) return {0, 0};
    QSize extra(0, 0);
    if (window->isVisible()) {
        extra = window->frameGeometry().size() - window->size();
    } else {
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            if (w == window || !w->isVisible() || w->windowFlags() & Qt::FramelessWindowHint)
                continue;
            extra = w->frameGeometry().size() - w->size();
            if (extra.height() > 0) break;
        }
    }
    return {extra.width(), std::max(extra.height(), kTitleBarAllowance)};
}

}  // namespace

int titleInView(const QRect& window, const QRect& over, int titleBar) {
    const QRect strip(window.left(), window.top(), window.width(), titleBar);
    const QRect hidden = strip.intersected(over);
    // A window that leaves the upper half of the bar free leaves it to be grabbed.
    if (hidden.isEmpty() || hidden.top() > strip.top() + titleBar / 2) return strip.width();
    return strip.width() - hidden.width();
}

QPoint placeWithin(const QRect& room, const QSize& frame, const QList<QRect>& others, int titleBar,
                   const QList<QRect>& beneath) {
    std::vector<int> xs{room.left(), room.right() + 1 - frame.width(),
                        room.left() + (room.width() - frame.width()) / 2};
    std::vector<int> ys{room.top(), room.bottom() + 1 - frame.height(),
                        room.top() + (room.height() - frame.height()) / 2};
    for (const QRect& o : others + beneath) {
        xs.insert(xs.end(), {o.right() + 1, o.left() - frame.width(), o.left(),
                             o.right() + 1 - frame.width()});
        ys.insert(ys.end(),
                  {o.top(), o.top() + titleBar, o.bottom() + 1, o.top() - frame.height()});
    }
    // The title bar just above a window beneath, so that it stays in view over that one.
    for (const QRect& o : beneath) ys.push_back(o.top() - titleBar);
    std::optional<Candidate> best;
    for (int x : xs) {
        for (int y : ys) {
            const QRect r(QPoint(x, y), frame);
            if (!room.contains(r)) continue;
            const Candidate c = judge(r, others, beneath, titleBar);
            if (!best || c.key() > best->key()) best = c;
        }
    }
    // Larger than the room: its top left corner, the rest as far as the screen goes.
    return best ? best->at : room.topLeft();
}

QRect roomBeside(const QWidget* window, int rightColumn) {
    return availableArea(window).adjusted(0, 0, -rightColumn, 0);
}

void placeAmong(QWidget* window, QSize preferred, const QList<QWidget*>& others, const QRect& room,
                const QList<QRect>& beneath) {
    const QSize extra = frameAllowance(window);
    const int borders = extra.width();
    const int titleBar = extra.height();
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QSize size(
        std::max(least.width(), std::min(preferred.width(), room.width() - borders)),
        std::max(least.height(), std::min(preferred.height(), room.height() - titleBar)));
    window->resize(size);
    QList<QWidget*> together;
    QList<QRect> frames;
    for (QWidget* o : others) {
        if (o && o != window && o->isVisible() && !o->isMinimized()) {
            together << o;
            frames << o->frameGeometry();
        }
    }
    const QSize frame(size.width() + borders, size.height() + titleBar);
    window->move(placeWithin(room, frame, frames, titleBar, beneath));
    // The place keeps each window in reach only while no other window lies over them: the one
    // the window is opened from may cover them all, so they come forward with it.
    for (QWidget* o : std::as_const(together)) o->raise();
    setUsedTogether(window, together);
}

void placeBeneathOthers(QWidget* window, QSize preferred) {
    const QRect room = roomBeside(window, kSideColumn);
    const QSize extra = frameAllowance(window);
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QSize size(
        std::max(least.width(), std::min(preferred.width(), room.width() - extra.width())),
        std::max(least.height(), std::min(preferred.height(), room.height() - extra.height())));
    window->resize(size);
    window->move(room.left(),
                 std::max(room.top(), room.bottom() + 1 - size.height() - extra.height()));
}

}  // namespace platform
