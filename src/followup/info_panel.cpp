/*
 * Builds panels that lie hidden over their parent: overlayFrame makes the bare frame, and
 * infoPanel fills one with a text and a button that hides it.
 */
#include "followup/info_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/named_button.h"

namespace followup {

QFrame* overlayFrame(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::Box);
    f->setLineWidth(2);
    // A child widget leaves its background unpainted by default, so the page beneath would show
    // through the text.
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

QFrame* infoPanel(QWidget* parent, const char* name, const QString& text, int wrapWidth) {
    QFrame* f = overlayFrame(parent, name);
    auto* col = new QVBoxLayout(f);
    auto* label = new QLabel(text, f);
    if (wrapWidth > 0) {
        label->setWordWrap(true);
        label->setMinimumWidth(wrapWidth);
    }
    col->addWidget(label);
    auto* close = platform::namedButton(f, "Cmd_Info_Schliessen", QStringLiteral("Info Schließen"),
                                        {}, platform::AutoDefault::Off);
    QObject::connect(close, &QPushButton::clicked, f, &QWidget::hide);
    col->addWidget(close, 0, Qt::AlignRight);
    return f;
}

}  // namespace followup
