/*
 * Lets the operator pick groups and hands their codes, with the tournament name, to one of two
 * spreadsheet exports. The selection lives in the mover widget and is read from it at each export,
 * so the page keeps no copy that could go stale. Both export buttons go through runExport, which
 * stops on an empty selection and reports failures. Leaving by button or Escape only emits
 * backToHub; the receiver has to switch pages.
 */
#include "groups/excel_page.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "groups/excel_game_lists.h"
#include "platform/drop_list.h"
#include "platform/group_mover.h"
#include "platform/messages.h"
#include "platform/named_button.h"

namespace groups {

ExcelPage::ExcelPage(const store::WorkFolder& work, QWidget* parent)
    : QWidget(parent), work_(work) {
    setObjectName(QStringLiteral("Page6"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(
        new QLabel(QStringLiteral("Gruppen für eigene Berichte ins EXCEL übernehmen. "), this));
    mover_ = new platform::GroupMover(2, QStringLiteral("Gruppe , 2-20er System"), this);
    mover_->availableList()->setToolTip(QStringLiteral("Gruppe , 2-20er System"));
    root->addWidget(mover_, 1);
    auto* bottom = new QHBoxLayout;
    auto* tabelle =
        platform::namedButton(this, "Cmd_Tabelle", QStringLiteral("Tabellen - Darstellung"));
    auto* liste = platform::namedButton(this, "Cmd_Liste", QStringLiteral("Spieleliste"));
    auto* end = platform::namedButton(this, "Cmd_Beenden", QStringLiteral("Beenden und Zurück"));
    bottom->addWidget(tabelle);
    bottom->addWidget(liste);
    bottom->addStretch();
    bottom->addWidget(end);
    root->addLayout(bottom);

    connect(tabelle, &QPushButton::clicked, this, [this] { runExport(true); });
    connect(liste, &QPushButton::clicked, this, [this] { runExport(false); });
    connect(end, &QPushButton::clicked, this, [this] { emit backToHub(); });
}

void ExcelPage::setGroups(const QList<QPair<QString, QString>>& groups) {
    std::vector<platform::GroupMover::Row> rows;
    for (const auto& g : groups) rows.push_back({g.first, g.second, QString()});
    mover_->setAvailable(rows);
    // Row 0 exists only when at least one group came in.
    if (!rows.empty()) mover_->selectAvailable(0);
}

QStringList ExcelPage::chosen() const {
    return mover_->chosenCodes();
}

void ExcelPage::runExport(bool tables) {
    if (chosen().isEmpty()) {
        platform::messages().tell(QStringLiteral("keine Gruppe ausgewählt !"),
                                  QStringLiteral("ACHTUNG:"));
        return;
    }
    // Qt does not carry exceptions through its event loop, so this slot has to catch them; both
    // exports share one message.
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
        // Returning without the base call leaves the event accepted, so Escape does not travel on
        // to the parent widget.
        emit backToHub();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace groups
