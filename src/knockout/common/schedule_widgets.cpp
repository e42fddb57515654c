/*
 * Builds and colours the small controls of the schedule panels. The functions keep no state, and
 * the widgets they create belong to the parent passed in, which deletes them.
 */
#include "knockout/common/schedule_widgets.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace knockout {

QColor scheduleColour(bool women) {
    return women ? QColor(255, 222, 200) : QColor(255, 255, 185);
}

// Entry fields paint their background with Base and plain widgets with Window, so both are set; a
// plain widget paints its own only with autoFillBackground on.
void colourBox(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QString boxMember(char kind, int round, int k) {
    return QStringLiteral("%1%2x%3").arg(QLatin1Char(kind)).arg(round).arg(k);
}

QLabel* namedLabel(QWidget* parent, const char* member, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(member));
    return l;
}

QWidget* optionPair(QWidget* parent, const char* member, const QString& first,
                    const QString& second, bool horizontal, QRadioButton** secondButton) {
    auto* box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(member));
    // The casts give both branches one common type, which the conditional operator needs.
    QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(box))
                                    : static_cast<QBoxLayout*>(new QVBoxLayout(box));
    layout->setContentsMargins(0, 0, 0, 0);
    // The button ids 1 and 2 match the object names. The group is a child of box and goes with it.
    auto* group = new QButtonGroup(box);
    auto* a = new QRadioButton(first, box);
    a->setObjectName(QStringLiteral("Option1"));
    auto* b = new QRadioButton(second, box);
    b->setObjectName(QStringLiteral("Option2"));
    group->addButton(a, 1);
    group->addButton(b, 2);
    a->setChecked(true);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addStretch(1);
    *secondButton = b;
    return box;
}

}  // namespace knockout
