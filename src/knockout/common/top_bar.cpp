/*
 * Builds the heading and the men/women switch for a window's top bar. The widgets become children
 * of the bar passed in, which deletes them with itself. A choice leaves the switch only through
 * the callback; colouring the frame is a separate call.
 */
#include "knockout/common/top_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "knockout/common/click_area.h"

namespace knockout {

// The Window role shows only where a widget fills its own background, which is why sexOptions()
// turns autoFillBackground on.
void colourFrame(QWidget* frame, const QColor& colour) {
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, colour);
    frame->setPalette(p);
}

QLabel* windowHeading(const QString& text, QWidget* bar) {
    auto* heading = new QLabel(text, bar);
    heading->setObjectName(QStringLiteral("Ueberschrift"));
    QFont f = heading->font();
    f.setPointSize(14);
    f.setBold(true);
    heading->setFont(f);
    return heading;
}

QFrame* sexOptions(QWidget* bar, QRadioButton*& men, QRadioButton*& women,
                   const std::function<void(bool women)>& choose, int symbolHeight) {
    auto* frame = new QFrame(bar);
    frame->setObjectName(QStringLiteral("Option_M_W"));
    frame->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(4, 2, 4, 2);
    men = new QRadioButton(frame);
    men->setObjectName(QStringLiteral("Option1"));
    women = new QRadioButton(frame);
    women->setObjectName(QStringLiteral("Option2"));
    // setChecked() emits no clicked(), so neither this preset nor a later change by code runs the
    // callback.
    men->setChecked(true);
    auto* man = new ClickArea(QStringLiteral("Shape_man"), QStringLiteral("♂"), frame);
    auto* fem = new ClickArea(QStringLiteral("Shape_fem"), QStringLiteral("♀"), frame);
    for (ClickArea* c : {man, fem}) {
        QFont big = c->font();
        big.setPointSize(16);
        c->setFont(big);
        if (symbolHeight > 0) c->setFixedHeight(symbolHeight);
    }
    row->addWidget(men);
    row->addWidget(man);
    row->addWidget(women);
    row->addWidget(fem);
    QObject::connect(men, &QRadioButton::clicked, frame, [choose] { choose(false); });
    QObject::connect(women, &QRadioButton::clicked, frame, [choose] { choose(true); });
    // A click on a symbol runs the callback without checking the radio button beside it; moving
    // the mark is left to choose.
    QObject::connect(man, &ClickArea::clicked, frame, [choose] { choose(false); });
    QObject::connect(fem, &ClickArea::clicked, frame, [choose] { choose(true); });
    return frame;
}

}  // namespace knockout
