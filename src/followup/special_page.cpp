#include "followup/special_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/named_button.h"

namespace followup {

SpecialPage::SpecialPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Page3"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Lbl_TOP_System"));
    QFont big = heading_->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    heading_->setFont(big);
    heading_->hide();
    auto* end = platform::namedButton(this, "Cmd_Beenden", QStringLiteral("BEENDEN"), {},
                                      platform::AutoDefault::Off);
    connect(end, &QPushButton::clicked, this, &SpecialPage::closeRequested);
    top->addWidget(heading_);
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
    inner_->setCurrentIndex(0);
    root->addWidget(inner_, 1);
}

}  // namespace followup
