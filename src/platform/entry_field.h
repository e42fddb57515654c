#pragma once

#include <QLineEdit>
#include <QValidator>

namespace platform {

// The entry of the score dialogs ("Ergebnis"): at most 28 characters when typed. The keypad
// and the cleaning may make it longer, so the limit lives in a validator, which setText()
// does not consult.
class TypedLengthLimit : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return input.size() > kMaxTyped ? Invalid : Acceptable;
    }
    static constexpr int kMaxTyped = 28;
};

// The entry line with its tool tip.
inline QLineEdit* makeEntryField(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("Ergebnis"));
    e->setToolTip(QStringLiteral("z.B:  Sätze 3:1  =  8,6,-5,9"));
    e->setValidator(new TypedLengthLimit(e));
    return e;
}

}  // namespace platform
