/*
 * Watches the key presses of the whole application and moves a stray scanner character into the
 * scanner box. The filter first checks the widget, then the key, then the state of the box; when
 * all agree it moves the focus, sends the box a copy of the key and swallows the original. The
 * window owns the filter, which therefore ends with it.
 */
#include "platform/scanner_keys.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace platform {
namespace {

bool takesTypedText(const QObject* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// Shift+A passes with "A"; 7 is a digit, Enter's text is not printable and an arrow key has no
// text, so these stay where they were typed.
bool sheetCodeKey(const QKeyEvent& k) {
    if (k.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    const QString t = k.text();
    return t.size() == 1 && t[0].isPrint() && !t[0].isDigit();
}

class StrayKeys : public QObject {
  public:
    StrayKeys(QWidget* window, QLineEdit* box, std::function<bool()> boxIsTarget)
        : QObject(window), window_(window), box_(box), boxIsTarget_(std::move(boxIsTarget)) {}

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !watched->isWidgetType() || !box_) return false;
        auto* w = static_cast<QWidget*>(watched);
        // Letting the box's own keys through also ends the recursion: the copy sent below runs
        // through this filter again.
        if (w == box_ || w->window() != window_ || takesTypedText(w)) return false;
        const auto* k = static_cast<const QKeyEvent*>(e);
        // A blank on a button presses it, as the operator meant.
        if (k->key() == Qt::Key_Space && qobject_cast<QAbstractButton*>(w)) return false;
        // The callback is asked last, once the key qualifies and the box is visible. It must not
        // be empty, as calling an empty function throws.
        if (!sheetCodeKey(*k) || !box_->isVisible() || !boxIsTarget_()) return false;
        box_->setFocus(Qt::OtherFocusReason);
        QKeyEvent again(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(),
                        k->count());
        QCoreApplication::sendEvent(box_, &again);
        return true;
    }

  private:
    QWidget* window_;
    QPointer<QLineEdit> box_;
    std::function<bool()> boxIsTarget_;
};

}  // namespace

void passStrayScannerKeys(QWidget* window, QLineEdit* box, std::function<bool()> boxIsTarget) {
    // On the application: the key reaches whichever control has the focus, and only the first
    // one that sees it may hand it on.
    qApp->installEventFilter(new StrayKeys(window, box, std::move(boxIsTarget)));
}

}  // namespace platform
