/*
 * Builds one row of widgets per letter and keeps them in four parallel vectors, where letter k
 * sits at index k - 1. build has to run once before the methods that take a letter, and k must lie
 * between 1 and the number of lists built. The operator's actions leave through the two callbacks
 * given to build, while the setters change the display alone.
 */
#include "knockout/common/group_rows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "knockout/common/group_panel.h"
#include "platform/named_button.h"

namespace knockout {

void colourControl(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

void GroupRows::build(QWidget* panel, QGridLayout* grid, int lists,
                      const std::function<QString(int k)>& labelName,
                      const std::function<void(int k)>& chosen,
                      const std::function<void(int k)>& placesRequested) {
    const QString tip = QStringLiteral(
        "ACHTUNG:  Wenn Hacken fehlt = Fehlende Sätze !    Eventuell abwesender Spieler nicht "
        "gesperrt ?");
    for (int k = 1; k <= lists; ++k) {
        const QChar letter(u'A' + (k - 1));
        auto* label = new QLabel(QString(letter) + u'=', panel);
        label->setObjectName(labelName(k));
        auto* combo = new QComboBox(panel);
        combo->setObjectName(QStringLiteral("Combo%1").arg(k));
        combo->setEditable(false);
        combo->setMaxVisibleItems(15);
        combo->setMinimumWidth(90);
        // A tree view lets the open list show all columns of the model, while the closed combo
        // shows just its model column.
        auto* view = new QTreeView(combo);
        view->setRootIsDecorated(false);
        view->header()->hide();
        view->setMinimumWidth(150);
        combo->setView(view);
        auto* check = new QCheckBox(panel);
        check->setObjectName(QStringLiteral("Check%1").arg(k));
        // Disabled, so the operator cannot tick it; setComplete still can.
        check->setEnabled(false);
        check->setToolTip(tip);
        auto* button =
            platform::namedButton(panel, "", QString(letter) + u'=',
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
        // activated fires on the operator's choice and not on setCurrentIndex, so setValue, reset
        // and emptyLists do not call chosen. The callbacks are captured by value because the
        // connections outlive this call.
        QObject::connect(combo, &QComboBox::activated, panel, [chosen, k] { chosen(k); });
        QObject::connect(button, &QPushButton::clicked, panel,
                         [placesRequested, k] { placesRequested(k); });
    }
}

void GroupRows::setGroups(const std::vector<followup::WahlRow>& rows) {
    fillGroupLists(combos_, rows);
}

QString GroupRows::value(int k) const {
    return combos_[k - 1]->currentIndex() < 0 ? QString() : combos_[k - 1]->currentText();
}

void GroupRows::setValue(int k, const QString& code) {
    QComboBox* c = combos_[k - 1];
    // findText gives -1 for a code the list does not hold, so an unknown code clears the choice
    // just as an empty one does.
    c->setCurrentIndex(code.isEmpty() ? -1 : c->findText(code));
}

void GroupRows::setComplete(int k, bool complete) {
    checks_[k - 1]->setChecked(complete);
}

bool GroupRows::complete(int k) const {
    return checks_[k - 1]->isChecked();
}

void GroupRows::showPlacesButton(int k, bool shown) {
    buttons_[k - 1]->setVisible(shown);
}

void GroupRows::reset(bool women) {
    const QColor c = women ? QColor(255, 215, 185) : QColor(255, 255, 185);
    for (int k = 1; k <= int(combos_.size()); ++k) {
        colourControl(combos_[k - 1], c);
        setComplete(k, false);
        showPlacesButton(k, false);
    }
    emptyLists();
}

void GroupRows::emptyLists() {
    // Index -1 clears the choice and keeps the entries; value() then gives an empty string.
    for (QComboBox* c : combos_) c->setCurrentIndex(-1);
}

}  // namespace knockout
