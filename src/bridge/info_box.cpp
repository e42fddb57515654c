/*
 * Builds a framed panel of wrapped paragraphs that lies over its parent page. It starts hidden;
 * present() sizes, centres and focuses it, and with a close button focusMoved() then follows the
 * application's focus to decide when to hide it.
 */
#include "bridge/info_box.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/named_button.h"

namespace bridge {

InfoBox::InfoBox(const char* name, const QStringList& texts, bool closeButton, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QLatin1String(name));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setAutoFillBackground(true);
    // A plain frame accepts no focus, and without it setFocus() in present() would have no effect.
    setFocusPolicy(Qt::StrongFocus);
    auto* col = new QVBoxLayout(this);
    int n = 0;
    for (const QString& t : texts) {
        auto* label = new QLabel(t, this);
        label->setObjectName(QStringLiteral("%1_Text%2").arg(QLatin1String(name)).arg(++n));
        label->setWordWrap(true);
        label->setMinimumWidth(560);
        col->addWidget(label);
    }
    if (closeButton) {
        auto* close =
            platform::namedButton(this, "Cmd_Info_schliessen", QStringLiteral("Info schließen"), {},
                                  platform::AutoDefault::Off);
        connect(close, &QPushButton::clicked, this, &QWidget::hide);
        col->addWidget(close, 0, Qt::AlignRight);
        // A box with its own button closes when the operator turns elsewhere.
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { focusMoved(now); });
    }
    hide();
}

void InfoBox::present() {
    adjustSize();
    if (QWidget* page = parentWidget()) {
        // A box larger than the page is cut to the page's size and lands at 0; one 600 wide on a
        // page of 800 starts at 100.
        const QSize s = size().boundedTo(page->size());
        resize(s);
        move((page->width() - s.width()) / 2, (page->height() - s.height()) / 2);
    }
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void InfoBox::focusMoved(QWidget* now) {
    // Focus into another window (a message box) leaves the box open.
    if (!isVisible() || !now || now->window() != window()) return;
    // Moving on to the box's own button keeps it open.
    if (now != this && !isAncestorOf(now)) hide();
}

// Presses on the paragraphs arrive here too, since a plain label passes them to its parent.
void InfoBox::mousePressEvent(QMouseEvent* event) {
    emit clicked();
    QFrame::mousePressEvent(event);
}

}  // namespace bridge
