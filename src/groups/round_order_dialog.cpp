/*
 * Lets the operator change the playing order of the rounds of a group size by dragging and save it
 * to the schedule file. A double click on a size runs chooseSize(), which loads the size's rows
 * into block_ and the round numbers into rounds_; a move then redraws the display from both.
 * sys_filename and sys_runde_neu name what is open, an empty sys_runde_neu meaning no size, and
 * runde_geaendert marks an order to ask about. Before the size or file changes or the dialog
 * closes, runde_neu_speichern() must run while these still describe the old order.
 */
#include "groups/round_order_dialog.h"

#include <QAbstractItemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "groups/round_order.h"
#include "groups/schedule_display.h"
#include "platform/messages.h"
#include "platform/text_rows.h"
#include "shell/schedule_tables.h"
#include "store/store_error.h"

namespace groups {
namespace {

const QString kNormalOpening = QStringLiteral("G_2_20er.SYS");
const QString kNormal = QStringLiteral("G_2_20er.sys");
const QString kExtra = QStringLiteral("Ext_2_20.sys");

QFont fixedFont() {
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

QLabel* label(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

RundeNeu::RundeNeu(const store::WorkFolder& work, const QString& scheduleFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      work_(work) {
    setObjectName(QStringLiteral("runde_neu"));
    setWindowTitle(QStringLiteral("Die Reihenfolge der Runden ändern !"));
    setModal(true);
    // The option buttons have to exist before one is checked below. setChecked() emits no clicked,
    // so neither option handler runs and sys_filename is set here directly.
    buildControls();
    const bool extra =
        scheduleFile.compare(QLatin1String(tables::kExt2_20Sys), Qt::CaseInsensitive) == 0;
    sys_filename = extra ? kExtra : kNormalOpening;
    (extra ? optExtra_ : optNormal_)->setChecked(true);
}

void RundeNeu::buildControls() {
    auto* files = new QGroupBox(QStringLiteral("System-File:"), this);
    files->setObjectName(QStringLiteral("Opt_System"));
    files->setToolTip(
        QStringLiteral("Wahl des System-Files mit dem die Spiele-Liste erstellt werden soll !"));
    optNormal_ = new QRadioButton(QStringLiteral("G_2_20er.SYS"), files);
    optNormal_->setObjectName(QStringLiteral("Opt_G_2_20er"));
    optNormal_->setToolTip(QStringLiteral("Normales System-File zum Spielfolgeablauf erstellen."));
    optExtra_ = new QRadioButton(QStringLiteral("Ext_2_20.SYS"), files);
    optExtra_->setObjectName(QStringLiteral("Opt_Ext_2_20"));
    optExtra_->setToolTip(QStringLiteral(
        "Extra System für z.B:  zwei Bezirke die zuerst intern spielen sollen (4/4 , 6/6 , 8/8) , "
        "und bei der Ergebnisübernahme Vorrunden."));
    auto* fileLayout = new QHBoxLayout(files);
    fileLayout->addWidget(optNormal_);
    fileLayout->addWidget(optExtra_);
    connect(optNormal_, &QRadioButton::clicked, this, &RundeNeu::optionNormal);
    connect(optExtra_, &QRadioButton::clicked, this, &RundeNeu::optionExtra);

    sizes_ = new QListWidget(this);
    sizes_->setObjectName(QStringLiteral("List_System"));
    sizes_->setToolTip(QStringLiteral("Auswahl durch DblClick"));
    for (int s : kRoundOrderSizes) sizes_->addItem(QString::number(s));
    platform::fitRowsToFont(sizes_);
    connect(sizes_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { chooseSize(item->text().toInt()); });

    rounds_ = new QListWidget(this);
    rounds_->setObjectName(QStringLiteral("List_Runde"));
    rounds_->setToolTip(QStringLiteral("Rheihenfolge ändern durch verschieben der grauen Klötze."));
    rounds_->setFont(fixedFont());
    platform::fitRowsToFont(rounds_);
    rounds_->setDragDropMode(QAbstractItemView::InternalMove);
    rounds_->setDefaultDropAction(Qt::MoveAction);
    // A drag within the list moves its row; a row taken out and put back in elsewhere is the
    // same change.
    connect(rounds_->model(), &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
                // The model gives the target as the row the moved one is put in front of, counted
                // before it is taken out. Moving row 1 down to before row 4 leaves it at row 3;
                // moving row 4 up to before row 1 leaves it at row 1.
                if (!filling_) orderChanged(row > start ? row - 1 : row);
            });
    connect(rounds_->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int) {
                if (!filling_) orderChanged(first);
            });
    connect(rounds_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0) orderChanged(row);
    });

    display_ = new QListWidget(this);
    display_->setObjectName(QStringLiteral("List_Spielfolge"));
    display_->setFont(fixedFont());
    platform::fitRowsToFont(display_);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Lbl_Sys"));

    auto* save = new QPushButton(QStringLiteral("Speichern"), this);
    save->setObjectName(QStringLiteral("Cmd_Speichern"));
    save->setToolTip(QStringLiteral("Geänderte Reihenfolge speichern."));
    // Push buttons in a dialog are auto-default otherwise, and Enter could press one.
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &RundeNeu::Cmd_Speichern);
    auto* end = new QPushButton(QStringLiteral("Beenden"), this);
    end->setObjectName(QStringLiteral("Cmd_Beenden"));
    end->setAutoDefault(false);
    connect(end, &QPushButton::clicked, this, &RundeNeu::Cmd_Beenden);

    auto* explanation = new QLabel(
        QStringLiteral("Auswahl des Systems (Spieler-Anzahl), für das eine andere Reihenfolge der "
                       "Runden festgelegt wird."),
        this);
    explanation->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(label(QStringLiteral("SYSTEM"), this), 0, 0);
    grid->addWidget(label(QStringLiteral("(Spieler)"), this), 1, 0);
    grid->addWidget(sizes_, 2, 0);
    grid->addWidget(label(QStringLiteral("Runde"), this), 0, 1);
    grid->addWidget(label(QStringLiteral("NEU"), this), 1, 1);
    grid->addWidget(rounds_, 2, 1);
    grid->addWidget(label(QStringLiteral("Spielfolge"), this), 0, 2);
    grid->addWidget(caption_, 1, 2);
    grid->addWidget(display_, 2, 2);
    grid->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(end);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(files);
    layout->addWidget(explanation);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedSize(560, 520);
}

// The texts in rounds_ are the only place the edited order is kept; they are read back from top to
// bottom.
std::vector<int> RundeNeu::order() const {
    std::vector<int> out;
    for (int i = 0; i < rounds_->count(); ++i) out.push_back(rounds_->item(i)->text().toInt());
    return out;
}

void RundeNeu::chooseSize(int seats) {
    // Comes first because it may still save the previous size, from sys_runde_neu and the rows of
    // rounds_ that the lines below replace.
    runde_neu_speichern();
    sys_runde_neu = systemKey(seats);
    // Emptied before the load, so that a missing file or a StoreError leaves an empty list rather
    // than the previous size's rounds.
    block_.clear();
    try {
        if (auto schedule = loadSchedule(work_, sys_filename))
            block_ = scheduleBlock(*schedule, seats);
    } catch (const store::StoreError& e) {
        platform::messages().tell(e.message());
    }
    // Clearing and filling emit the same signals as the operator's changes; filling_ keeps them
    // from reaching orderChanged() and setting runde_geaendert.
    filling_ = true;
    rounds_->clear();
    for (const ScheduleRound& r : block_)
        rounds_->addItem(QString::number(r.rundeNeu).rightJustified(2, u' '));
    filling_ = false;
    caption_->setText(systemCaption(block_));
    fillDisplay();
    runde_geaendert = false;
}

void RundeNeu::fillDisplay() {
    display_->clear();
    display_->addItems(roundOrderLines(block_, order()));
}

void RundeNeu::orderChanged(int entry) {
    if (QListWidgetItem* item = rounds_->item(entry)) redraw(item->text().toInt());
}

void RundeNeu::redraw(int notedRound) {
    // Filling clears the list and its current line, so the line to mark is set afterwards. With
    // notedRound 3 this is the line that heads round 3; a number no round carries gives -1 and
    // marks nothing.
    fillDisplay();
    const int header = headerLineOf(roundOrderLines(block_, order()), notedRound);
    if (header >= 0) display_->setCurrentRow(header);
    runde_geaendert = true;
}

void RundeNeu::store() {
    if (sys_runde_neu.isEmpty()) return;
    try {
        storeRoundOrder(work_, sys_filename, sys_runde_neu.trimmed().toInt(), order());
    } catch (const store::StoreError& e) {
        // Returning early keeps sys_runde_neu, so the size stays open and can be saved again.
        platform::messages().tell(e.message());
        return;
    }
    sys_runde_neu.clear();
    runde_geaendert = false;
}

void RundeNeu::Cmd_Speichern() {
    store();
}

// Asks only when a size is open and its order is marked as changed. The mark is dropped after
// either answer, so No gives the change up and the question does not come twice.
void RundeNeu::runde_neu_speichern() {
    if (sys_runde_neu.isEmpty() || !runde_geaendert) return;
    const platform::Answer answer = platform::messages().ask(
        saveQuestionText(sys_runde_neu.trimmed().toInt(), sys_filename),
        QStringLiteral("Speichern ?"), platform::Icon::Question, platform::Buttons::YesNo);
    if (answer == platform::Answer::Yes) store();
    runde_geaendert = false;
}

void RundeNeu::clearSize() {
    sys_runde_neu.clear();
    block_.clear();
    filling_ = true;
    rounds_->clear();
    filling_ = false;
    display_->clear();
    caption_->clear();
    runde_geaendert = false;
}

void RundeNeu::optionNormal() {
    // Must run before sys_filename changes, or the order of one file would be saved into the
    // other.
    runde_neu_speichern();
    sys_filename = kNormal;
    clearSize();
}

void RundeNeu::optionExtra() {
    // Checked before anything is changed: without the file, sys_filename and the open size stay as
    // they are, and checking the normal option runs no handler.
    if (!work_.exists(QLatin1String(tables::kExt2_20Sys))) {
        platform::messages().tell(
            QStringLiteral("Es fehlt ihnen das System-File: 'Ext_2_20.sys'.\n\n"
                           "Vermutlich beim letzten Update nicht alle Files entpackt !"));
        optNormal_->setChecked(true);
        return;
    }
    runde_neu_speichern();
    sys_filename = kExtra;
    clearSize();
}

void RundeNeu::Cmd_Beenden() {
    reject();
}

// Escape and the window's close button arrive here as well as Beenden. closing_ turns away a
// second call made while the save question is still open; it is reset at the end so that the
// dialog can be shown and closed again.
void RundeNeu::reject() {
    if (closing_) return;
    closing_ = true;
    runde_neu_speichern();
    QDialog::reject();
    closing_ = false;
}

}  // namespace groups
