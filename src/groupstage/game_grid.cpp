#include "groupstage/game_grid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "platform/text_rows.h"

namespace groupstage {

QString scoreText(int saetze) {
    return QStringLiteral("%1:%2").arg(saetze / 10).arg(saetze % 10);
}

GameGrid::GameGrid(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("Grid1"));
    setColumnCount(8);
    setHorizontalHeaderLabels({QStringLiteral("Runde"), QStringLiteral("Nr.A"),
                               QStringLiteral("Spieler A"), QStringLiteral("Nr.B"),
                               QStringLiteral("Spieler B"), QStringLiteral("Sätze"),
                               QStringLiteral("Spiel"), QStringLiteral("E")});
    horizontalHeaderItem(kExactColumn)
        ->setToolTip(QStringLiteral(
            "Maus-Click auf \"rotes/blaues Kästchen\"  für genaue Satzeingabe . (rot = Ergebniss "
            "fehlt, blau = Ergebniss eingegeben ev. Korrektur)"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    setWordWrap(false);
    // Every column in view at once: the names take the room the numbers leave.
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    connect(this, &QTableWidget::currentCellChanged, this, &GameGrid::onCurrentChanged);
    platform::fitRowsToFont(this);
}

void GameGrid::placeCursor(int row) {
    if (row < 0 || row >= rowCount()) return;
    moving_ = true;
    setCurrentCell(row, kScoreColumn);
    moving_ = false;
    typing_ = false;
    position_ = 0;
}

bool GameGrid::finishTyping() {
    if (!typing_) return true;
    typing_ = false;
    position_ = 0;
    const int row = typedRow_;
    const int saetze = digits_[0] * 10 + digits_[1];
    return !commitScore || commitScore(row, saetze);
}

void GameGrid::typeDigit(int digit) {
    const int row = currentRow();
    if (row < 0) return;
    if (!typing_) {
        if (isCarried(row)) {
            emit typingRefused(row);
            return;
        }
        const int stored =
            item(row, kScoreColumn) ? item(row, kScoreColumn)->data(Qt::UserRole).toInt() : 0;
        digits_[0] = stored / 10;
        digits_[1] = stored % 10;
        typing_ = true;
        typedRow_ = row;
        position_ = 0;
    }
    if (position_ > 1) return;  // the mask is full
    digits_[position_++] = digit;
    if (auto* cell = item(row, kScoreColumn))
        cell->setText(scoreText(digits_[0] * 10 + digits_[1]));
}

void GameGrid::moveOn(int from, int step) {
    int row = from + step;
    while (row >= 0 && row < rowCount() && isCarried(row)) row += step;
    if (row >= rowCount()) {
        // No game to enter after this one: the cursor stays where it is.
        emit passedLastGame();
        return;
    }
    if (row < 0) return;
    placeCursor(row);
    emit cellMoved();
}

bool GameGrid::event(QEvent* event) {
    // Tab and Shift+Tab in the score cell hand over the score like Enter, not the focus.
    if (event->type() == QEvent::KeyPress && currentColumn() == kScoreColumn) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QTableWidget::event(event);
}

void GameGrid::keyPressEvent(QKeyEvent* event) {
    if (currentColumn() != kScoreColumn || currentRow() < 0) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    const int row = currentRow();
    if (key >= Qt::Key_0 && key <= Qt::Key_5 && event->modifiers() == Qt::NoModifier) {
        typeDigit(key - Qt::Key_0);
        return;
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            if (finishTyping()) moveOn(row, 1);
            return;
        case Qt::Key_Backtab:
            if (finishTyping()) moveOn(row, -1);
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (finishTyping()) QTableWidget::keyPressEvent(event);
            return;
        case Qt::Key_Right:
            // The next cell to the right is the game number, which hands the cursor on to the
            // following game, as Enter does.
            if (finishTyping()) moveOn(row, 1);
            return;
        case Qt::Key_Left:  // the cells to the left never take the cursor
        case Qt::Key_Insert:
        case Qt::Key_Delete:
            return;
        default:
            // Every other key (6-9, letters, Backspace, Escape) is ignored in the score cell.
            event->accept();
            return;
    }
}

void GameGrid::onCurrentChanged(int row, int column, int previousRow, int previousColumn) {
    if (moving_ || row < 0) return;
    if (typing_ && !finishTyping()) {
        // A refused score keeps the cursor in its cell.
        moving_ = true;
        setCurrentCell(previousRow, previousColumn < 0 ? kScoreColumn : previousColumn);
        moving_ = false;
        return;
    }
    if (column == kExactColumn) {
        placeCursor(row);
        emit exactEntryRequested(row);
        return;
    }
    if (column == kGameColumn) {
        moveOn(row, 1);
        return;
    }
    if (column != kScoreColumn) placeCursor(row);
    emit cellMoved();
}

}  // namespace groupstage
