/*
 * Builds one framed help box from fixed labels and a button, and hands it back hidden for the
 * caller to show.
 */
#include "knockout/common/info_panel.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace knockout {

QFrame* infoPanel(QWidget* parent) {
    auto* info = new QFrame(parent);
    info->setObjectName(QStringLiteral("Cont_Info1"));
    info->setFrameShape(QFrame::Box);
    // The box is placed by hand over the window's other contents, so it paints its own background;
    // otherwise they would show through between the labels.
    info->setAutoFillBackground(true);
    auto* col = new QVBoxLayout(info);
    auto* menuBox = new QFrame(info);
    menuBox->setFrameShape(QFrame::Box);
    auto* menuCol = new QVBoxLayout(menuBox);
    menuCol->addWidget(new QLabel(QStringLiteral("Menü aufrufen:"), menuBox));
    menuCol->addWidget(
        new QLabel(QStringLiteral("Mit Click der rechten Maustaste auf den Namen."), menuBox));
    col->addWidget(menuBox);
    col->addWidget(
        new QLabel(QStringLiteral("Teilnehmer verschieben (1.Runde) per Drag/Drop"), info));
    col->addWidget(new QLabel(QStringLiteral("          Click-TT Upload-Datei erstellen -->        "
                                             "         im  \"KO <-> RUV Zwischenprogramm\"  -->  "
                                             "ganz unten !"),
                              info));
    auto* off = new QPushButton(QStringLiteral("Info ausblenden."), info);
    off->setObjectName(QStringLiteral("Cmd_Info_Aus"));
    col->addWidget(off);
    // The button only hides the box. It stays a child of `parent` and can be shown again without
    // being rebuilt.
    QObject::connect(off, &QPushButton::clicked, info, &QWidget::hide);
    info->move(40, 90);
    // No outer layout sizes the box, so it takes its size from its own labels.
    info->adjustSize();
    info->hide();
    return info;
}

}  // namespace knockout
