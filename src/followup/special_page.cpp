/*
 * Builds the frame for the special systems and switches between their pages. The constructor
 * creates a stack of eight inner pages and puts a TopPage into six of them at the position
 * innerPageOf gives; page and showSystem find them again through the same function, so the order
 * of the captions and the switch have to agree. The heading and its frame stay hidden until
 * showSystem first finds a page.
 */
#include "followup/special_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "followup/top/top_page.h"
#include "followup/top/top_page_def.h"
#include "platform/named_button.h"

namespace followup {

// Positions count from 0 while the object names count from 1, so Top16_8_8 at position 1 lies on
// the widget named "Page2".
int innerPageOf(TopSystem system) {
    switch (system) {
        case TopSystem::Top16_8_8:
            return 1;
        case TopSystem::Top16Spezial:
            return 2;
        case TopSystem::Top24:
            return 3;
        case TopSystem::Top24Gesamt:
            return 4;
        case TopSystem::Top16_4_8_4:
            return 5;
        case TopSystem::Top12_6_6:
            return 6;
        case TopSystem::Top24B_17_24:
            // This system has no page in the stack and ends at -1, which a caller must test before
            // using it as a position.
            break;
    }
    return -1;
}

SpecialPage::SpecialPage(TopContext& ctx, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Page3"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    indicator_ = new QFrame(this);
    indicator_->setObjectName(QStringLiteral("Shape_Top_xy"));
    indicator_->setFrameShape(QFrame::Box);
    indicator_->setLineWidth(3);
    auto* framed = new QHBoxLayout(indicator_);
    framed->setContentsMargins(8, 2, 8, 2);
    heading_ = new QLabel(QStringLiteral("TOP 24 System"), indicator_);
    heading_->setObjectName(QStringLiteral("Lbl_Top_xy"));
    QFont big = heading_->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    heading_->setFont(big);
    heading_->hide();
    framed->addWidget(heading_);
    indicator_->hide();
    auto* end = platform::namedButton(this, "Cmd_Beenden", QStringLiteral("BEENDEN"), {},
                                      platform::AutoDefault::Off);
    connect(end, &QPushButton::clicked, this, &SpecialPage::closeRequested);
    top->addWidget(indicator_);
    top->addStretch();
    top->addWidget(end);
    root->addLayout(top);

    // The tabs are never shown: only the selector's buttons bring a system's page to the front.
    inner_ = new QStackedWidget(this);
    inner_->setObjectName(QStringLiteral("PageFrame1"));
    const char* captions[] = {"TOP Auswahl",   "TOP 16 normal", "TOP 16 spezial", "TOP 24",
                              "TOP 24 gesamt", "Top 16 4-8-4",  "Top12 6-6",      "leer"};
    int n = 0;
    for (const char* caption : captions) {
        auto* page = new QWidget(inner_);
        page->setObjectName(QStringLiteral("Page%1").arg(++n));
        page->setWindowTitle(QString::fromUtf8(caption));
        inner_->addWidget(page);
    }
    // Positions 0 and 7 get no layout here; the first can be filled from outside through
    // innerFrame.
    for (TopSystem system :
         {TopSystem::Top16_8_8, TopSystem::Top16Spezial, TopSystem::Top24, TopSystem::Top24Gesamt,
          TopSystem::Top16_4_8_4, TopSystem::Top12_6_6}) {
        QWidget* holder = inner_->widget(innerPageOf(system));
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new TopPage(systemDef(system), ctx, holder));
    }
    inner_->setCurrentIndex(0);
    root->addWidget(inner_, 1);
}

TopPage* SpecialPage::page(TopSystem system) const {
    const int index = innerPageOf(system);
    // The stack returns null for -1, and searching the children of a null widget would crash.
    if (index < 0) return nullptr;
    for (TopPage* p : inner_->widget(index)->findChildren<TopPage*>()) {
        if (p->system().id == system) return p;
    }
    return nullptr;
}

void SpecialPage::showSystem(TopSystem system, const QString& indicatorCaption) {
    // Looking the page up first means that a system without a page leaves heading, frame and front
    // page as they were.
    TopPage* target = page(system);
    if (!target) return;
    heading_->setText(indicatorCaption);
    heading_->show();
    indicator_->show();
    inner_->setCurrentIndex(innerPageOf(system));
    // Called last, so the page is already in front when it reacts.
    target->selectorOpened();
}

}  // namespace followup
