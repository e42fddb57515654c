#include "platform/window_owner.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/window_checks.h"

namespace platform {

namespace {

// The windows an operator works in; menus, tooltips and notices come and go above them.
bool isOperatorWindow(const QWidget* w) {
    if (!w || !w->isWindow()) return false;
    switch (w->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Sheet:
        case Qt::Tool:
            return true;
        default:
            return false;
    }
}

QWidget* topLevelOf(const QWindow* window) {
    if (!window) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w;
    return nullptr;
}

bool onScreen(const QWidget* w) {
    return w && w->isVisible() && !w->isMinimized();
}

class Ownership : public QObject {
  public:
    QWidget* owner(const QWidget* except) const;
    QWidget* openerOf(const QWidget* w) const { return openers_.value(w).data(); }
    void setBase(QWidget* w) { base_ = w; }
    void setUsedTogether(QWidget* w, const QList<QWidget*>& others);
    void install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void activated(QWidget* w);
    void clicked(QWidget* w);
    void toFront(QWidget* w);
    void shown(QWidget* w);
    void hidden(QWidget* w);
    // Returns the operator from the closed window to its owner.
    void handBack(const QWidget* w);
    QWidget* lastActive() const;
    QWidget* returnTarget(const QWidget* hidden) const;
    QWidget* partnerOnScreen(const QWidget* w) const;
    // The window that came to the front last of those on screen over the base window.
    QWidget* frontAboveBase() const;
    void returnTo(const QPointer<QWidget>& target, quint64 shownBefore);
    void keepBaseBeneath();
    // Carries out the activation passed over while the last popup was open.
    void catchUpActivation();

    bool installed_ = false;
    QPointer<QWidget> base_;
    QList<QPointer<QWidget>> history_;  // windows in the order they were last activated or clicked
    // Windows in the order they last came to the front: activated, clicked, or raised by the
    // program (the windows used together with one that opens).
    QList<QPointer<QWidget>> front_;
    QHash<const QWidget*, QPointer<QWidget>> openers_;
    QHash<const QWidget*, QList<QPointer<QWidget>>> together_;  // windows used together
    QPointer<QWidget> passedOver_;  // activated by the window system while a popup was open
    bool popupFocused_ = false;     // the focus window is a popup
    quint64 shown_ = 0;             // windows shown so far: a window shown later takes the operator
};

Ownership& ownership() {
    static Ownership rule;
    return rule;
}

QWidget* Ownership::owner(const QWidget* except) const {
    QWidget* active = QApplication::activeWindow();
    if (active && active == base_ && active != except) {
        // Where no window manager activates a window on a click, the menu stays the active
        // window while the operator clicks in a screen shown over it: that screen is the one
        // he works in.
        QWidget* last = lastActive();
        if (last && last != base_ && last != except && onScreen(last)) return last;
    }
    if (active && active != except && isOperatorWindow(active) && onScreen(active)) return active;
    // No window is active while one box has closed and the window system has not yet handed the
    // focus back, or when it gave it elsewhere: the window worked in last is the owner.
    for (auto it = history_.crbegin(); it != history_.crend(); ++it) {
        QWidget* w = it->data();
        if (w && w != except && w != base_ && onScreen(w)) return w;
    }
    if (base_ && base_ != except && onScreen(base_)) return base_;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != except && isOperatorWindow(w) && onScreen(w)) return w;
    }
    return nullptr;
}

void Ownership::install() {
    if (installed_ || !qApp) return;
    installed_ = true;
    qApp->installEventFilter(this);
    // While a popup is open the toolkit passes over the window system's activation of another
    // window (brought forward as the popup opens, and answered late on a busy machine): the keys
    // go to that window, but its widgets are never told and the active window stays the one
    // before, so the focus, the scanner box and the owner of the next box would be wrong. Kept
    // here and carried out when the popup closes.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        QWidget* w = topLevelOf(focused);
        const bool fromPopup = popupFocused_;
        popupFocused_ = w && w->windowType() == Qt::Popup;
        if (!QApplication::activePopupWidget()) {
            // A window system that gives the popup itself the focus takes it away with the
            // popup, on a busy machine only after the popup's closing was handled: the window
            // the operator works in takes it back.
            if (!focused && fromPopup) QTimer::singleShot(0, this, [this] { catchUpActivation(); });
            return;
        }
        if (popupFocused_) return;  // the popup itself, where it takes keys
        passedOver_ = isOperatorWindow(w) ? w : nullptr;
    });
}

bool Ownership::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && watched->isWidgetType()) {
        clicked(static_cast<QWidget*>(watched)->window());
        return false;
    }
    if (type == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->windowType() == Qt::Popup) {
        // Queued: the toolkit ends its popup mode with the hiding and restores its focus first.
        QTimer::singleShot(0, this, [this] { catchUpActivation(); });
        return false;
    }
    if (type == QEvent::ZOrderChange && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (w->isWindow() && isOperatorWindow(w) && onScreen(w)) toFront(w);
        return false;
    }
    if (type != QEvent::WindowActivate && type != QEvent::Show && type != QEvent::Hide)
        return false;
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!isOperatorWindow(w)) return false;
    // Minimising and restoring are the window system's business.
    if (event->spontaneous() && type != QEvent::WindowActivate) return false;
    if (type == QEvent::WindowActivate) {
        activated(w);
    } else if (type == QEvent::Show) {
        shown(w);
    } else {
        hidden(w);
    }
    return false;
}

void Ownership::activated(QWidget* w) {
    history_.removeIf([w](const QPointer<QWidget>& p) { return !p || p == w; });
    if (!w->isVisible()) {
        // The window system activated a window that has closed meanwhile (a box answered at
        // once): the operator goes back to its owner all the same.
        if (w != base_) handBack(w);
        return;
    }
    history_.append(w);
    toFront(w);
    if (w == base_) {
        // Queued: the window system raises the window it activates after telling us.
        QTimer::singleShot(0, this, [this] { keepBaseBeneath(); });
    }
}

void Ownership::clicked(QWidget* w) {
    // A click is work in a window as its activation is, whether the window system activates
    // the window on it or not.
    if (!isOperatorWindow(w) || !onScreen(w) || lastActive() == w) return;
    history_.removeIf([w](const QPointer<QWidget>& p) { return !p || p == w; });
    history_.append(w);
    toFront(w);
}

void Ownership::toFront(QWidget* w) {
    if (w == base_) return;
    front_.removeIf([w](const QPointer<QWidget>& p) { return !p || p == w; });
    front_.append(w);
}

void Ownership::shown(QWidget* w) {
    ++shown_;
    if (w == base_) return;
    QWidget* opener = owner(w);
    if (!opener) return;
    if (!openers_.contains(w)) {
        connect(w, &QObject::destroyed, this, [this, w] { openers_.remove(w); });
    }
    openers_.insert(w, opener);
    // Tell the window system before the window is mapped. A window with a parent has that
    // parent's window as transient parent already; a dialog, box or preview without one, or hung
    // on the base window while it was opened from another, gets the window it was opened from.
    // The screens themselves keep the parent they were given (the menu, whose modality they
    // share).
    if (w->windowType() != Qt::Dialog && w->windowType() != Qt::Sheet) return;
    QWindow* handle = w->windowHandle();
    QWindow* ownerHandle = opener->windowHandle();
    if (!handle || !ownerHandle) return;
    const QWidget* parent = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    if (!parent || parent == base_) handle->setTransientParent(ownerHandle);
}

QWidget* Ownership::lastActive() const {
    for (auto it = history_.crbegin(); it != history_.crend(); ++it) {
        if (*it) return it->data();
    }
    return nullptr;
}

void Ownership::hidden(QWidget* w) {
    if (w == base_) return;
    // Only the window that held the operator hands him back; a window closed behind others
    // leaves the focus where it is. A window clicked last holds him even where its activation
    // has not come through yet (a button that closes it, clicked where no window manager runs).
    if (QApplication::activeWindow() != w && lastActive() != w) return;
    handBack(w);
}

void Ownership::handBack(const QWidget* w) {
    const QPointer<QWidget> target = returnTarget(w);
    const quint64 shownBefore = shown_;
    // Queued, so that Qt and the window system have done with the closing window first.
    QTimer::singleShot(0, this, [this, target, shownBefore] { returnTo(target, shownBefore); });
}

void Ownership::setUsedTogether(QWidget* w, const QList<QWidget*>& others) {
    const auto pair = [this](QWidget* a, QWidget* b) {
        if (!together_.contains(a))
            connect(a, &QObject::destroyed, this, [this, a] { together_.remove(a); });
        QList<QPointer<QWidget>>& list = together_[a];
        if (!list.contains(b)) list.append(b);
    };
    for (QWidget* o : others) {
        if (!o || o == w) continue;
        pair(w, o);
        pair(o, w);
    }
}

QWidget* Ownership::partnerOnScreen(const QWidget* w) const {
    const QList<QPointer<QWidget>> partners = together_.value(w);
    for (auto it = front_.crbegin(); it != front_.crend(); ++it) {
        if (*it && partners.contains(*it) && onScreen(*it)) return it->data();
    }
    for (const QPointer<QWidget>& p : partners) {
        if (onScreen(p)) return p.data();
    }
    return nullptr;
}

QWidget* Ownership::returnTarget(const QWidget* hidden) const {
    // A window used together with it, still on screen: the window it was opened from would
    // come up over that one and hide it.
    if (QWidget* partner = partnerOnScreen(hidden)) return partner;
    // The window it was opened from, or that one's owner when it has gone (a few steps: reused
    // windows may have been opened from each other).
    const QWidget* w = hidden;
    for (int step = 0; step < 8 && w; ++step) {
        w = openerOf(w);
        if (w && w != hidden && onScreen(w)) return const_cast<QWidget*>(w);
    }
    if (const QWidget* parent = hidden->parentWidget()) {
        if (onScreen(parent->window())) return parent->window();
    }
    return owner(hidden);
}

QWidget* Ownership::frontAboveBase() const {
    // The screens before the side windows beside them.
    for (const bool sideWindow : {false, true}) {
        for (auto it = front_.crbegin(); it != front_.crend(); ++it) {
            QWidget* w = it->data();
            if (!w || w == base_ || !onScreen(w) || !isOperatorWindow(w)) continue;
            if ((w->windowType() == Qt::Tool) == sideWindow) return w;
        }
    }
    return nullptr;
}

void Ownership::returnTo(const QPointer<QWidget>& target, quint64 shownBefore) {
    if (shown_ != shownBefore) return;
    QWidget* t = onScreen(target) ? target.data() : owner(nullptr);
    // The base window stays beneath the windows still open over it, so handed the keys it would
    // take them from under those windows: the one in front of them takes the operator instead.
    if (t == base_) {
        if (QWidget* above = frontAboveBase()) t = above;
    }
    if (!t) return;
    if (blockedByModal(t)) {
        t = QApplication::activeModalWidget();
        if (!onScreen(t)) return;
    }
    t->raise();
    t->activateWindow();
}

void Ownership::keepBaseBeneath() {
    if (!onScreen(base_) || QApplication::activeWindow() != base_) return;
    // The windows that have not come to the front yet first, then the others in the order they
    // last came there, so that the one on top before ends on top again and windows raised
    // together stay above the one they were opened from.
    QList<QWidget*> order;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == base_ || !isOperatorWindow(w) || !onScreen(w)) continue;
        if (!front_.contains(w)) order.append(w);
    }
    const QList<QPointer<QWidget>> front = front_;
    for (const QPointer<QWidget>& p : front) {
        if (p && p != base_ && isOperatorWindow(p) && onScreen(p)) order.append(p.data());
    }
    for (QWidget* w : std::as_const(order)) w->raise();
}

void Ownership::catchUpActivation() {
    if (QApplication::activePopupWidget()) return;
    QWidget* w = passedOver_.data();
    passedOver_.clear();
    // Nothing passed over, but the popup left no window active: the one worked in last.
    if (!w && !QApplication::activeWindow() && !QGuiApplication::focusWindow()) w = lastActive();
    if (!w || w == QApplication::activeWindow() || !onScreen(w) || blockedByModal(w)) return;
    const QWindow* focused = QGuiApplication::focusWindow();
    if (focused == w->windowHandle()) {
        // The window system has it active: only the widgets are told.
        QApplication::setActiveWindow(w);
    } else if (!focused) {
        // The popup took the focus with it when it closed: asked again.
        w->activateWindow();
    }
}

}  // namespace

QWidget* ownerWindow() {
    return ownership().owner(nullptr);
}

QWidget* ownerOf(const QWidget* window) {
    if (!window) return nullptr;
    if (QWidget* opener = ownership().openerOf(window)) return opener;
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

void setBaseWindow(QWidget* window) {
    ownership().setBase(window);
}

void setUsedTogether(QWidget* window, const QList<QWidget*>& others) {
    if (window) ownership().setUsedTogether(window, others);
}

void installWindowOwnership() {
    ownership().install();
}

}  // namespace platform
