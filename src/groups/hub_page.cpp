/*
 * Shows one button for each step of the group work and turns every click into a signal of the
 * page, leaving the step itself to whoever is connected. Escape emits the same signal as the last
 * button.
 */
#include "groups/hub_page.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphic/graphic.h"

namespace groups {

HubPage::HubPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Page5"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(
        new QLabel(QStringLiteral("Zuordnen -->  Ablauf erstellen  -->  Ausdrucken."), this));
    struct Entry {
        const char* name;
        QString caption;
        const char* picture;
        void (HubPage::*signal)();
    };
    // The order here is the order on the page, and a null picture means a button without an icon.
    const Entry entries[] = {
        {"Cmd_Zuordnen", QStringLiteral("Spieler den Gruppen &zuordnen"), "zuordnen.bmp",
         &HubPage::zuordnen},
        {"Cmd_Gr_erstellen", QStringLiteral("Spielfolge Ablauf &erstellen"), "ablauf_erstellen.bmp",
         &HubPage::grErstellen},
        {"Cmd_Ausdrucke", QStringLiteral("&Ausdrucke von den Gruppen"), "print.bmp",
         &HubPage::ausdrucke},
        {"Cmd_Excel", QStringLiteral("Excel"), nullptr, &HubPage::excel},
        {"Cmd_Beenden", QStringLiteral("&Beenden und Zurück"), nullptr, &HubPage::beenden},
    };
    for (const Entry& e : entries) {
        auto* b = new QPushButton(e.caption, this);
        b->setObjectName(QLatin1String(e.name));
        if (e.picture) b->setIcon(graphicIcon(e.picture));
        connect(b, &QPushButton::clicked, this, e.signal);
        root->addWidget(b);
    }
    // The lookup uses the object name set in the loop above, so a renamed entry must be renamed
    // here as well, or findChild returns null.
    findChild<QPushButton*>(QStringLiteral("Cmd_Excel"))
        ->setToolTip(QStringLiteral("Übernahme der Gruppen nach Excel"));
    root->addStretch();
}

void HubPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit beenden();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace groups
