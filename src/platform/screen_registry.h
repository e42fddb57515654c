#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The program's windows and their public names. Every screen enters itself here when it is
// created; its form name is its objectName ("Form_Start", "Form_Top24a"). Screens find each
// other through this registry only, never by holding each other's widgets.
namespace platform {

class ScreenRegistry {
  public:
    // Registers a window once; a destroyed window drops out by itself.
    void add(QWidget* window);
    // Live windows in the order they were added: walk from the back for the newest first.
    QList<QWidget*> windows() const;
    // Windows whose form name begins with prefix, compared in upper case, oldest first
    // ("FORM_TOP24" finds "Form_Top24" and "Form_Top24a").
    QList<QWidget*> findForms(const QString& prefix) const;
    // The newest window whose form name begins with prefix, or nullptr.
    QWidget* findForm(const QString& prefix) const;
    static QString formName(const QWidget* window) { return window->objectName().toUpper(); }

    // Public names (compared without regard to case). A name holds at most one window and is
    // free again when that window is destroyed. Binding also registers the window.
    void bind(const QString& name, QWidget* window);
    QWidget* window(const QString& name) const;  // nullptr when the name holds no window
    template <class T>
    T* windowAs(const QString& name) const {
        return qobject_cast<T*>(window(name));
    }
    bool holds(const QString& name) const { return window(name) != nullptr; }

    // Closes the window the name holds (its closing code runs) and deletes it; the name is free
    // at once. False when the name held no window.
    bool release(const QString& name);
    // Closes and deletes a window, whichever names hold it.
    void release(QWidget* window);
    // Releases every window, newest first, except those whose form name begins with prefix.
    void releaseAllExcept(const QString& formPrefix);

  private:
    QList<QPointer<QWidget>> windows_;
    QHash<QString, QPointer<QWidget>> names_;
};

// The program's one registry.
ScreenRegistry& screens();

// The public name of the main menu window, through which other screens reach it (the group
// formation screen moves it beneath itself and back).
inline constexpr const char* kMorvane = "Morvane";

}  // namespace platform
