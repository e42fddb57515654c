#include "knockout/top24b/seed_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

#include "knockout/top48/group_panel.h"
#include "platform/named_button.h"

namespace knockout::top24b {
namespace {

void colour(QWidget* w, const QColor& c, QPalette::ColorRole role = QPalette::Base) {
    QPalette p = w->palette();
    p.setColor(role, c);
    if (role == QPalette::Base) p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

}  // namespace

SeedPanel::SeedPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Cont1_m"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    switch_ = new QLabel(this);
    switch_->setObjectName(QStringLiteral("Lbl_Trostrunde"));
    switch_->setToolTip(QStringLiteral("S-A-rM "));
    switch_->setAutoFillBackground(true);
    switch_->installEventFilter(this);
    grid->addWidget(switch_, 0, 0, 1, 4);
    const QString tip = QStringLiteral(
        "ACHTUNG:  Wenn Hacken fehlt = Fehlende Sätze !    Eventuell abwesender Spieler nicht "
        "gesperrt ?");
    for (int k = 1; k <= 4; ++k) {
        const QChar letter(u'A' + (k - 1));
        auto* label = new QLabel(QString(letter) + u'=', this);
        label->setObjectName(QStringLiteral("Label%1").arg(k));
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Combo%1").arg(k));
        combo->setMaxVisibleItems(15);
        combo->setMinimumWidth(90);
        auto* view = new QTreeView(combo);
        view->setRootIsDecorated(false);
        view->header()->hide();
        view->setMinimumWidth(150);
        combo->setView(view);
        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("Check%1").arg(k));
        check->setEnabled(false);
        check->setToolTip(tip);
        auto* button =
            platform::namedButton(this, "", QString(letter) + u'=',
                                  QStringLiteral("Platzierung Vorrunde von  %1").arg(letter));
        button->setObjectName(QStringLiteral("Cmd_%1").arg(letter));
        button->hide();
        grid->addWidget(label, k, 0);
        grid->addWidget(combo, k, 1);
        grid->addWidget(check, k, 2);
        grid->addWidget(button, k, 3);
        letters_.push_back(label);
        combos_.push_back(combo);
        checks_.push_back(check);
        buttons_.push_back(button);
        connect(combo, &QComboBox::activated, this, [this, k] { emit chosen(k); });
        connect(button, &QPushButton::clicked, this, [this, k] { emit placesRequested(k); });
    }
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(4);
    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setMaxLength(4);
    auto* build = platform::namedButton(this, "Cmd_Gruppe1u2", QStringLiteral("Gruppen 17-24"));
    grid->addWidget(text1_, 5, 0, 1, 2);
    grid->addWidget(text2_, 5, 2, 1, 2);
    grid->addWidget(build, 6, 0, 1, 4);
    connect(build, &QPushButton::clicked, this, &SeedPanel::buildGroupsRequested);
    auto* hide = platform::namedButton(this, "Command1", QStringLiteral("Aus- blenden"));
    grid->addWidget(hide, 7, 0, 1, 4);
    connect(hide, &QPushButton::clicked, this, &QWidget::hide);
    showSwitch();
    reset(false);
}

void SeedPanel::setGroups(const std::vector<followup::WahlRow>& rows) {
    top48::fillGroupLists(combos_, rows);
}

QString SeedPanel::value(int k) const {
    return combos_[k - 1]->currentIndex() < 0 ? QString() : combos_[k - 1]->currentText();
}

void SeedPanel::setValue(int k, const QString& code) {
    QComboBox* c = combos_[k - 1];
    c->setCurrentIndex(code.isEmpty() ? -1 : c->findText(code));
}

void SeedPanel::setComplete(int k, bool complete) {
    checks_[k - 1]->setChecked(complete);
}

bool SeedPanel::complete(int k) const {
    return checks_[k - 1]->isChecked();
}

void SeedPanel::showPlacesButton(int k, bool shown) {
    buttons_[k - 1]->setVisible(shown);
}

void SeedPanel::setLetterHints(const QString (&groups)[4]) {
    for (int k = 0; k < 4; ++k) letters_[k]->setToolTip(groups[k]);
}

void SeedPanel::reset(bool women) {
    const QColor c = women ? QColor(255, 215, 185) : QColor(255, 255, 185);
    for (int k = 1; k <= 4; ++k) {
        colour(combos_[k - 1], c);
        setComplete(k, false);
        showPlacesButton(k, false);
    }
    emptyLists();
    text1_->setText(women ? QStringLiteral("D_17") : QStringLiteral("H_17"));
    text2_->setText(women ? QStringLiteral("D_21") : QStringLiteral("H_21"));
    const QColor names = women ? QColor(255, 210, 180) : QColor(255, 255, 181);
    colour(text1_, names);
    colour(text2_, names);
}

void SeedPanel::emptyLists() {
    for (QComboBox* c : combos_) c->setCurrentIndex(-1);
}

bool SeedPanel::eventFilter(QObject* watched, QEvent* e) {
    if (watched == switch_ && e->type() == QEvent::MouseButtonPress) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // Only a right click with exactly Ctrl and Alt held turns the switch.
        if (m->button() == Qt::RightButton &&
            (m->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) ==
                (Qt::ControlModifier | Qt::AltModifier)) {
            trostrunde_ = !trostrunde_;
            showSwitch();
        }
        return true;
    }
    return QFrame::eventFilter(watched, e);
}

void SeedPanel::showSwitch() {
    switch_->setText(trostrunde_ ? QStringLiteral("Damen= Pl.17-32")
                                 : QStringLiteral("A-D  6er  Gruppen"));
    colour(switch_, trostrunde_ ? QColor(128, 255, 255) : QColor(255, 255, 0), QPalette::Window);
}

}  // namespace knockout::top24b
