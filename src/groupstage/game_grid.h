#pragma once

#include <QTableWidget>
#include <functional>

namespace groupstage {

// The entry grid of the group-stage screen (Grid1). The cursor rests only in the score column;
// the score is typed as two digits 0-5 into the mask "9:9" and handed to the screen when the
// cursor leaves the cell. A click on the E column asks for the exact entry of that game.
class GameGrid : public QTableWidget {
    Q_OBJECT
  public:
    static constexpr int kScoreColumn = 5;
    static constexpr int kGameColumn = 6;
    static constexpr int kExactColumn = 7;

    explicit GameGrid(QWidget* parent = nullptr);

    // Called with the grid row and the typed SÄTZE; false when the score was refused, and the
    // cursor then stays in the cell.
    std::function<bool(int row, int saetze)> commitScore;
    // Whether the game of a row keeps a result carried over from a preliminary group: Enter and
    // Tab pass over it, and typing over it is refused (typingRefused) before a digit shows.
    std::function<bool(int row)> carried;

    // Puts the cursor on the score cell of a row without handing over any typing.
    void placeCursor(int row);
    // Hands over a typed score still in the cell; false when it was refused.
    bool finishTyping();
    bool typing() const { return typing_; }

  signals:
    void exactEntryRequested(int row);
    void typingRefused(int row);
    // The cursor went on past the last game.
    void passedLastGame();
    void cellMoved();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void onCurrentChanged(int row, int column, int previousRow, int previousColumn);
    void typeDigit(int digit);
    // Goes on from a row to the next game that may be entered here, forwards (step 1) or
    // backwards (step -1).
    void moveOn(int from, int step);
    bool isCarried(int row) const { return carried && carried(row); }

    bool typing_ = false;
    int typedRow_ = -1;
    int position_ = 0;
    int digits_[2] = {0, 0};
    bool moving_ = false;
};

// "3:1" for SÄTZE 31.
QString scoreText(int saetze);

}  // namespace groupstage
