#include "platform/keypad.h"

#include <QGridLayout>
#include <QMouseEvent>

namespace platform {
namespace {

// The keys in the order of their names Command1 .. Command13: the digits column by column, then
// the bottom row and the enter key (its caption given by the dialog).
struct KeyDef {
    const char* caption;
    int row;
    int column;
};
constexpr KeyDef kKeys[] = {
    {"7", 0, 0}, {"4", 1, 0}, {"1", 2, 0}, {"8", 0, 1}, {"5", 1, 1}, {"2", 2, 1},     {"9", 0, 2},
    {"6", 1, 2}, {"3", 2, 2}, {"0", 3, 0}, {"-", 3, 1}, {",", 3, 2}, {nullptr, 4, 0},
};

void keepOffFocusAndDefault(QPushButton* b) {
    // The entry keeps the focus, and Return in it must not press a key.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->setDefault(false);
}

}  // namespace

DigitKey::DigitKey(int value, QWidget* parent)
    : QPushButton(QString::number(value), parent), value_(value) {}

void DigitKey::mousePressEvent(QMouseEvent* event) {
    emit struck(value_, event->button() == Qt::RightButton);
    QPushButton::mousePressEvent(event);
}

Keypad::Keypad(QWidget* parent, const QString& enterCaption) : QWidget(parent) {
    setObjectName(QStringLiteral("Cmd10erBlock"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    int n = 0;
    for (const KeyDef& k : kKeys) {
        const QString caption = k.caption ? QString::fromLatin1(k.caption) : enterCaption;
        QPushButton* b = nullptr;
        bool isDigit = false;
        const int value = caption.toInt(&isDigit);
        if (isDigit) {
            auto* d = new DigitKey(value, this);
            connect(d, &DigitKey::struck, this, &Keypad::digit);
            b = d;
        } else {
            b = new QPushButton(caption, this);
            if (caption == u'-') connect(b, &QPushButton::clicked, this, &Keypad::minusKey);
            if (caption == u',') connect(b, &QPushButton::clicked, this, &Keypad::commaKey);
            if (caption.size() > 1) connect(b, &QPushButton::clicked, this, &Keypad::enterKey);
        }
        b->setObjectName(QStringLiteral("Command") + QString::number(++n));
        keepOffFocusAndDefault(b);
        b->setMinimumSize(40, 32);
        grid->addWidget(b, k.row, k.column, 1, caption.size() > 1 ? 3 : 1);
    }
}

}  // namespace platform
