/*
 * Keeps the program's windows in the order they were added, and apart from that a map from public
 * names to windows. Both hold QPointers, so a destroyed window reads as null. Releasing by name or
 * by pointer ends in the same function, which takes the window out of both before closing it.
 */
#include "platform/screen_registry.h"

namespace platform {

namespace {
constexpr const char* kReleased = "ruvReleased";
}

void ScreenRegistry::add(QWidget* window) {
    if (!window) return;
    windows_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    for (const auto& w : std::as_const(windows_)) {
        // A window added again keeps its old place, so it does not become the newest.
        if (w == window) return;
    }
    windows_.append(window);
}

QList<QWidget*> ScreenRegistry::windows() const {
    QList<QWidget*> out;
    for (const auto& w : windows_) {
        if (w) out.append(w);
    }
    return out;
}

QList<QWidget*> ScreenRegistry::findForms(const QString& prefix) const {
    const QString p = prefix.toUpper();
    QList<QWidget*> out;
    for (QWidget* w : windows()) {
        if (formName(w).startsWith(p)) out.append(w);
    }
    return out;
}

QWidget* ScreenRegistry::findForm(const QString& prefix) const {
    const QList<QWidget*> found = findForms(prefix);
    return found.isEmpty() ? nullptr : found.back();
}

void ScreenRegistry::bind(const QString& name, QWidget* window) {
    // A window that held the name before loses it but stays registered and open.
    names_.insert(name.toUpper(), window);
    add(window);
}

QWidget* ScreenRegistry::window(const QString& name) const {
    return names_.value(name.toUpper()).data();
}

bool ScreenRegistry::release(const QString& name) {
    QWidget* w = names_.take(name.toUpper()).data();
    if (!w) return false;
    release(w);
    return true;
}

void ScreenRegistry::release(QWidget* window) {
    // A window released twice (its own closing code may release others) closes once.
    if (!window || window->property(kReleased).toBool()) return;
    // Marked before close(), because the closing code may call release() for this same window
    // again.
    window->setProperty(kReleased, true);
    windows_.removeIf([window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
    // A window may be bound under several names; all of them become free.
    names_.removeIf([window](const auto& entry) { return entry.value() == window; });
    // Deleted later: the window may be releasing itself from one of its own slots.
    window->close();
    window->deleteLater();
}

void ScreenRegistry::releaseAllExcept(const QString& formPrefix) {
    // An empty prefix matches every form name, so nothing would be released.
    const QString p = formPrefix.toUpper();
    // release() changes windows_, so the loop walks a copy. Its pointers turn null for windows
    // deleted meanwhile, and release() skips those that are marked but not yet deleted.
    const QList<QPointer<QWidget>> snapshot = windows_;
    for (auto it = snapshot.crbegin(); it != snapshot.crend(); ++it) {
        // A window's closing code may already have released others.
        if (*it && !formName(*it).startsWith(p)) release(it->data());
    }
}

ScreenRegistry& screens() {
    static ScreenRegistry registry;
    return registry;
}

}  // namespace platform
