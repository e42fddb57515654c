#include "knockout/common/masked_box.h"

#include <QFont>
#include <QKeyEvent>
#include <QValidator>

namespace knockout {
namespace {

// The digits 0 to 9 only: QChar::isDigit takes the digits of every script, which a table number
// or a time cannot hold.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Only texts of the mask's form: what paste, cut or drag would make of it is refused.
class MaskValidator : public QValidator {
  public:
    MaskValidator(const QString& mask, QObject* parent) : QValidator(parent), mask_(mask) {}
    State validate(QString& input, int&) const override {
        if (input.size() != mask_.size()) return Invalid;
        for (int i = 0; i < mask_.size(); ++i) {
            const bool slot = mask_[i] == u'9';
            if (slot ? !(isDigit(input[i]) || input[i] == u' ') : input[i] != mask_[i])
                return Invalid;
        }
        return Acceptable;
    }

  private:
    QString mask_;
};

}  // namespace

MaskedBox::MaskedBox(const QString& mask, QWidget* parent) : QLineEdit(parent), mask_(mask) {
    setMaxLength(static_cast<int>(mask_.size()));
    // Every position as wide as the next, so that a blank shows where it stands.
    QFont fixed(QStringLiteral("Courier New"), font().pointSize());
    fixed.setStyleHint(QFont::TypeWriter);
    setFont(fixed);
    setValue({});
    setValidator(new MaskValidator(mask_, this));
}

bool MaskedBox::editable(int pos) const {
    return pos >= 0 && pos < mask_.size() && mask_[pos] == u'9';
}

int MaskedBox::nextEditable(int from) const {
    for (int p = from; p < mask_.size(); ++p)
        if (editable(p)) return p;
    return -1;
}

int MaskedBox::previousEditable(int before) const {
    for (int p = before - 1; p >= 0; --p)
        if (editable(p)) return p;
    return -1;
}

void MaskedBox::setValue(const QString& text) {
    QString out = mask_;
    for (int i = 0; i < mask_.size(); ++i) {
        if (!editable(i)) continue;
        const QChar c = i < text.size() ? text[i] : QChar(u' ');
        out[i] = isDigit(c) ? c : QChar(u' ');
    }
    setText(out);
}

void MaskedBox::put(int pos, QChar c, int cursorAfter) {
    QString t = text();
    const bool changed = t[pos] != c;
    t[pos] = c;
    setText(t);
    setCursorPosition(cursorAfter);
    if (changed) emit edited(t);
}

void MaskedBox::keyPressEvent(QKeyEvent* e) {
    const int pos = cursorPosition();
    if (e->key() == Qt::Key_Backspace) {
        if (const int p = previousEditable(pos); p >= 0) put(p, u' ', p);
        return;
    }
    if (e->key() == Qt::Key_Delete) {
        if (const int p = nextEditable(pos); p >= 0) put(p, u' ', p + 1);
        return;
    }
    const QString typed = e->text();
    if (typed.size() == 1 && (isDigit(typed[0]) || typed[0] == u' ')) {
        if (const int p = nextEditable(pos); p >= 0) {
            const int after = nextEditable(p + 1);
            put(p, typed[0], after >= 0 ? after : static_cast<int>(mask_.size()));
        }
        return;
    }
    // A fixed character typed skips to the position after it ("9:30" in "99:99").
    if (typed.size() == 1 && typed[0].isPrint()) {
        const int fixedAt = mask_.indexOf(typed[0], pos);
        if (fixedAt >= 0 && !editable(fixedAt)) {
            if (const int p = nextEditable(fixedAt + 1); p >= 0) setCursorPosition(p);
        }
        return;
    }
    // Moving, tabbing, copying and the shortcuts of the line edit; the validator refuses what
    // they would do to the form.
    QLineEdit::keyPressEvent(e);
}

void MaskedBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    deselect();
    setCursorPosition(std::max(nextEditable(0), 0));
    clickFocused_ = e->reason() == Qt::MouseFocusReason;
}

void MaskedBox::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    // The click that brings the focus puts the cursor on the first position, as the tab does;
    // a later click places it where it points.
    if (clickFocused_) setCursorPosition(std::max(nextEditable(0), 0));
    clickFocused_ = false;
}

}  // namespace knockout
