/*
 * Shows a finished draw as a read-only grid and leads back to the definitions page. The
 * constructor builds the widgets once; each call of present refills the grid from the table it is
 * given and then brings the page forward. The grid holds copies of the texts, so it does not
 * depend on the table afterwards. cancel undoes a visit by emptying the grid and having the
 * definitions page close its draw.
 */
#include "bridge/draw_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "bridge/definitions_page.h"
#include "bridge/z_ruv_ko.h"
#include "platform/named_button.h"

namespace bridge {

DrawPage::DrawPage(z_ruv_ko& window) : QWidget(nullptr), window_(window) {
    setObjectName(QStringLiteral("Page6"));
    auto* root = new QVBoxLayout(this);
    head_ = new QLabel(this);
    head_->setObjectName(QStringLiteral("Label_head"));
    QFont big = head_->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    head_->setFont(big);
    root->addWidget(head_);
    grid_ = new QTableWidget(0, 3, this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setHorizontalHeaderLabels(
        {QStringLiteral("Setz-Nr."), QStringLiteral("Spieler"), QStringLiteral("Verein")});
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The club column takes the width that is left, whatever its contents need; the horizontal
    // scroll bar is off, so the columns have to share the visible width.
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setMinimumWidth(560);
    root->addWidget(grid_, 1, Qt::AlignHCenter);
    auto* note = new QLabel(QStringLiteral("Eventuelle Änderungen in der Setzfolge sind nach der "
                                           "Übernahme ins KO,  im KO-Setzprogramm zu erledigen !"),
                            this);
    note->setObjectName(QStringLiteral("Label1"));
    root->addWidget(note);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    auto* back = platform::namedButton(this, "Cmd_Abbr", QStringLiteral("&Zurück"), {},
                                       platform::AutoDefault::Off);
    connect(back, &QPushButton::clicked, this, &DrawPage::cancel);
    bottom->addWidget(back);
    root->addLayout(bottom);
}

void DrawPage::present(const store::Table& draw, const QString& heading) {
    head_->setText(heading);
    grid_->setRowCount(0);
    for (int r = 0; r < draw.recordCount(); ++r) {
        if (draw.isDeleted(r)) continue;
        // The grid row is counted apart from the record number, since skipped deleted records
        // would otherwise leave gaps.
        const int row = grid_->rowCount();
        // The row must exist before setItem can fill it; the grid then owns the items and frees
        // them when its rows are removed.
        grid_->insertRow(row);
        grid_->setItem(row, 0, new QTableWidgetItem(QString::number(draw.intOr0(r, "Setz_nr"))));
        grid_->setItem(row, 1, new QTableWidgetItem(draw.text(r, "Spi")));
        grid_->setItem(row, 2, new QTableWidgetItem(draw.text(r, "Verein")));
    }
    window_.showPage(this);
}

void DrawPage::cancel() {
    grid_->setRowCount(0);
    // The draw is closed before the definitions page comes forward, so that page returns with no
    // draw open.
    window_.definitionsPage()->closeDraw();
    window_.definitionsPage()->comeBack();
}

}  // namespace bridge
