/*
 * Builds the box in which each preliminary group letter gets a group code from a drop-down list,
 * with a tick for completeness and a button for its placings. The constructor makes one row of
 * widgets per letter and keeps them in three parallel vectors, which the other methods address by
 * a letter number counted from 1. The window fills the lists with setGroups, then reads and sets
 * choices through value and setValue. What the operator does goes back out as the signals chosen
 * and placesRequested, carrying that number.
 */
#include "knockout/top48/group_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

#include "platform/named_button.h"

namespace knockout::top48 {
namespace {

// The label names of the letters: Label1-Label4 for A-D, Label6-Label9 for E-H (Label5 is the
// title).
QString letterLabelName(int k) {
    return QStringLiteral("Label%1").arg(k <= 4 ? k : k + 1);
}

// Sets both palette roles because a style may paint a combo box with either the base or the button
// colour.
void colour(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

}  // namespace

GroupPanel::GroupPanel(QWidget* parent)
    : GroupPanel(parent, 8, QStringLiteral("A-H  6er  Gruppen")) {}

GroupPanel::GroupPanel(QWidget* parent, int lists, const QString& title) : QFrame(parent) {
    setObjectName(QStringLiteral("Cont1_m"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(title, this);
    heading->setObjectName(QStringLiteral("Label5"));
    grid->addWidget(heading, 0, 0, 1, 4);
    const QString tip = QStringLiteral(
        "ACHTUNG:  Wenn Hacken fehlt = Fehlende Sätze !    Eventuell abwesender Spieler nicht "
        "gesperrt ?");
    // k is at once the letter (1 is A), the grid row below the heading in row 0, and the suffix of
    // the object names.
    for (int k = 1; k <= lists; ++k) {
        const QChar letter(u'A' + (k - 1));
        auto* label = new QLabel(QString(letter) + u'=', this);
        label->setObjectName(letterLabelName(k));
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("Combo%1").arg(k));
        combo->setEditable(false);
        combo->setMaxVisibleItems(15);
        combo->setMinimumWidth(90);
        auto* view = new QTreeView(combo);
        view->setRootIsDecorated(false);
        view->header()->hide();
        view->setMinimumWidth(150);
        combo->setView(view);
        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("Check%1").arg(k));
        // The operator cannot tick it; setComplete still can, as a disabled check box accepts
        // setChecked from code.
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
        combos_.push_back(combo);
        checks_.push_back(check);
        buttons_.push_back(button);
        // Qt emits activated only for a choice by the operator, so setValue, emptyLists and a
        // refill do not raise chosen.
        connect(combo, &QComboBox::activated, this, [this, k] { emit chosen(k); });
        connect(button, &QPushButton::clicked, this, [this, k] { emit placesRequested(k); });
    }
    auto* hide = platform::namedButton(this, "Command1", QStringLiteral("Aus- blenden"));
    grid->addWidget(hide, lists + 1, 0, 1, 4);
    connect(hide, &QPushButton::clicked, this, &QWidget::hide);
    // Comes last because it walks the vectors filled in the loop above.
    reset(false);
}

void fillGroupLists(const std::vector<QComboBox*>& lists,
                    const std::vector<followup::WahlRow>& rows) {
    for (QComboBox* combo : lists) {
        auto* model = new QStandardItemModel(0, 3, combo);
        // An empty result still gives one row to open, holding the text of kFalseShown in the code
        // column.
        if (rows.empty()) {
            model->appendRow({new QStandardItem(QString::fromLatin1(followup::kFalseShown)),
                              new QStandardItem(), new QStandardItem()});
        }
        for (const followup::WahlRow& r : rows)
            model->appendRow({new QStandardItem(r.code.trimmed()), new QStandardItem(r.grSys),
                              new QStandardItem(r.mark)});
        combo->setModel(model);
        // The closed box, currentText and findText work on column 0, the code; the tree view in
        // the drop-down shows all three columns.
        combo->setModelColumn(0);
        // setModel selects a first entry by itself; this takes the choice back, so a fresh list
        // reads as empty.
        combo->setCurrentIndex(-1);
    }
}

void GroupPanel::setGroups(const std::vector<followup::WahlRow>& rows) {
    fillGroupLists(combos_, rows);
}

QString GroupPanel::value(int k) const {
    return combos_[k - 1]->currentIndex() < 0 ? QString() : combos_[k - 1]->currentText();
}

// An empty code clears the choice, and so does an unknown one, since findText then returns -1. The
// lists hold trimmed codes, so a code with padding is not found.
void GroupPanel::setValue(int k, const QString& code) {
    QComboBox* c = combos_[k - 1];
    c->setCurrentIndex(code.isEmpty() ? -1 : c->findText(code));
}

void GroupPanel::setComplete(int k, bool complete) {
    checks_[k - 1]->setChecked(complete);
}

void GroupPanel::showPlacesButton(int k, bool shown) {
    buttons_[k - 1]->setVisible(shown);
}

// Puts the panel back to no choices, no ticks and no placings buttons, in the colour for women or
// men. The rows of the lists stay, so setGroups need not run again.
void GroupPanel::reset(bool women) {
    const QColor c = women ? QColor(255, 215, 185) : QColor(255, 255, 185);
    for (int k = 1; k <= int(combos_.size()); ++k) {
        colour(combos_[k - 1], c);
        setComplete(k, false);
        showPlacesButton(k, false);
    }
    emptyLists();
}

void GroupPanel::emptyLists() {
    for (QComboBox* c : combos_) c->setCurrentIndex(-1);
}

}  // namespace knockout::top48
