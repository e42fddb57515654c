#include "groups/excel_page.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "groups/drop_list.h"
#include "groups/excel_game_lists.h"
#include "platform/messages.h"
#include "store/compare.h"

namespace groups {

namespace {

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace

ExcelPage::ExcelPage(const store::WorkFolder& work, QWidget* parent)
    : QWidget(parent), work_(work) {
    setObjectName(QStringLiteral("Page6"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(
        new QLabel(QStringLiteral("Gruppen für eigene Berichte ins EXCEL übernehmen. "), this));
    auto* grid = new QGridLayout;
    auto* auswahl = new QLabel(QStringLiteral("Auswahl"), this);
    auswahl->setToolTip(QStringLiteral("Gruppe , 2-20er System"));
    choice_ = new DropList({QStringLiteral("Gr."), QStringLiteral("Sys")}, false, this);
    choice_->setObjectName(QStringLiteral("List1"));
    choice_->setToolTip(auswahl->toolTip());
    choice_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chosen_ = new DropList({QStringLiteral("Gr.")}, true, this);
    chosen_->setObjectName(QStringLiteral("List2"));
    chosen_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->addWidget(auswahl, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Gewählt"), this), 0, 2);
    grid->addWidget(choice_, 1, 0);
    grid->addWidget(chosen_, 1, 2);
    auto* movers = new QVBoxLayout;
    auto* addOne = button(this, "cmdAdd", QStringLiteral(">"));
    auto* addAll = button(this, "cmdAddall", QStringLiteral(">>"));
    auto* remOne = button(this, "cmdRemove", QStringLiteral("<"));
    auto* remAll = button(this, "cmdRemoveall", QStringLiteral("<<"));
    for (QPushButton* b : {addOne, addAll, remOne, remAll}) movers->addWidget(b);
    grid->addLayout(movers, 1, 1);
    root->addLayout(grid, 1);
    auto* bottom = new QHBoxLayout;
    auto* tabelle = button(this, "Cmd_Tabelle", QStringLiteral("Tabellen - Darstellung"));
    auto* liste = button(this, "Cmd_Liste", QStringLiteral("Spieleliste"));
    auto* end = button(this, "Cmd_Beenden", QStringLiteral("Beenden und Zurück"));
    bottom->addWidget(tabelle);
    bottom->addWidget(liste);
    bottom->addStretch();
    bottom->addWidget(end);
    root->addLayout(bottom);

    connect(addOne, &QPushButton::clicked, this, [this] { add(false); });
    connect(addAll, &QPushButton::clicked, this, [this] { add(true); });
    connect(remOne, &QPushButton::clicked, this, [this] { removeSelected(); });
    connect(remAll, &QPushButton::clicked, this, [this] { chosen_->clear(); });
    connect(choice_, &QTreeWidget::itemDoubleClicked, this, [this] { add(false); });
    connect(chosen_, &QTreeWidget::itemDoubleClicked, this, [this] { removeSelected(); });
    connect(choice_, &DropList::droppedFrom, this, [this](QWidget* s) {
        if (s == chosen_) removeSelected();
    });
    connect(chosen_, &DropList::droppedFrom, this, [this](QWidget* s) {
        if (s == choice_) add(false);
    });
    connect(tabelle, &QPushButton::clicked, this, [this] { runExport(true); });
    connect(liste, &QPushButton::clicked, this, [this] { runExport(false); });
    connect(end, &QPushButton::clicked, this, [this] { emit backToHub(); });
}

void ExcelPage::setGroups(const QList<QPair<QString, QString>>& groups) {
    choice_->clear();
    for (const auto& g : groups) choice_->addTopLevelItem(new QTreeWidgetItem({g.first, g.second}));
    if (choice_->topLevelItemCount() > 0) choice_->selectRow(0);
}

QStringList ExcelPage::chosen() const {
    QStringList out;
    for (int i = 0; i < chosen_->topLevelItemCount(); ++i) out << chosen_->topLevelItem(i)->text(0);
    return out;
}

void ExcelPage::add(bool all) {
    const QStringList have = chosen();
    for (int i = 0; i < choice_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = choice_->topLevelItem(i);
        if (!all && !it->isSelected()) continue;
        const bool present = std::any_of(have.begin(), have.end(), [&](const QString& c) {
            return store::exactEquals(c, it->text(0));
        });
        if (present) continue;
        auto* c = new QTreeWidgetItem({it->text(0)});
        c->setFlags(c->flags() & ~Qt::ItemIsDropEnabled);
        chosen_->addTopLevelItem(c);
    }
}

void ExcelPage::removeSelected() {
    const std::vector<int> rows = chosen_->selectedRows();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) delete chosen_->takeTopLevelItem(*it);
}

void ExcelPage::runExport(bool tables) {
    if (chosen().isEmpty()) {
        platform::messages().tell(QStringLiteral("keine Gruppe ausgewählt !"),
                                  QStringLiteral("ACHTUNG:"));
        return;
    }
    try {
        if (tables) {
            excel_tabellen(work_, chosen(), turnierName_);
        } else {
            excel_spieleliste(work_, chosen(), turnierName_);
        }
    } catch (const std::exception&) {
        platform::messages().tell(
            QStringLiteral("Fehler beim öffne von EXCEL, oder kein EXCEL installiert !"),
            QStringLiteral("INFO:"));
    }
}

void ExcelPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        emit backToHub();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace groups
