#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

#include "knockout/common/knockout_window.h"
#include "platform/window_placement.h"
#include "store/session.h"
#include "store/work_folder.h"

class QMenu;
class QTableWidget;

namespace knockout {

// One playing table as the window last read it from the occupancy table.
struct ShownTable {
    QString tisch;  // the table number as stored, right-aligned
    QString spieler1, spieler2;
    QString feldname;     // the slot the match was called from; empty: the table is free
    bool achter = false;  // `_8er`: an eight-player match
    TablePartition partition;
};

// The table windows stand in the column of this width at the right edge of the screen's work
// area; the knock-out windows keep out of it.
inline constexpr int kTableColumn = platform::kSideColumn;

// The narrow side window beside a knock-out window that lists the playing tables with the match
// at each. It only reads the occupancy table; a right click on a table hands the winner entry or
// the take-back to the knock-out window that owns the match, found by its form name. While it is
// the active window the scanner timers of the knock-out windows wait (`BCode_Pause`).
class TableWindow : public QWidget {
    Q_OBJECT

  public:
    // Reads the occupancy table again and shows it; the knock-out windows call this after every
    // change of the occupancy. A table that cannot be read leaves the rows as they were shown.
    void refresh();
    const std::vector<ShownTable>& shown() const { return rows_; }
    // In the table windows' column, as high as its rows (at most the screen's); with other
    // table windows open the column is shared: this one goes beneath them.
    void placeOnScreen();

  protected:
    // The ways besides the right-click menu in which the operator ends the scanner pause.
    struct PauseEnds {
        bool middleClick = false;
        bool doubleClick = false;
        bool focusLoss = false;
    };
    TableWindow(const store::WorkFolder& work, QString tableFile, const QString& caption,
                bool rowColours, PauseEnds pauseEnds);

    // The form name of the knock-out window that owns the table's match.
    virtual QString ownerForm(const ShownTable& table) const = 0;

    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // At the given height in the column, at most the share given with its title bar.
    void placeInColumn(int top, int share);
    void buildGrid();
    void showRows();
    void openMenu(int row, const QPoint& globalPos);
    void handOver(const ShownTable& table, bool winner);

    store::Session session_;
    QString tableFile_;
    bool rowColours_;
    PauseEnds pauseEnds_;
    std::vector<ShownTable> rows_;
    QTableWidget* grid_ = nullptr;
    QPointer<QMenu> menu_;
};

}  // namespace knockout
