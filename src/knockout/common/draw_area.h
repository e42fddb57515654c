#pragma once

#include <QHash>
#include <QWidget>

#include "knockout/common/draw_board.h"
#include "knockout/common/part_captions.h"
#include "knockout/common/part_paint.h"

class QLabel;

namespace knockout {

class ConnectorLine;
class ResultLabel;
class SlotLabel;

// The canvas of the draw: the controls of the board, painted from the bracket table of the part
// on show. It holds no state of the draw besides what it shows.
class DrawArea : public QWidget {
    Q_OBJECT
  public:
    explicit DrawArea(QWidget* parent = nullptr);
    // The canvas of another system's board; the board outlives the area.
    explicit DrawArea(const DrawBoard& board, QWidget* parent = nullptr);

    void setCaptions(const std::vector<Caption>& captions);
    // schi_m_entfernen and the emptied result labels: the first steps of every repaint.
    void resetLinesAndResults();
    void paint(const PartPaint& paint);
    // While no bracket table file exists no result label can be reached.
    void setResultsReachable(bool reachable);
    // Every result label, in its container or on the canvas, shown or hidden.
    void setAllResultsVisible(bool visible);
    // The seed captions in the order of the tooltips a paint carries (Top48: N11 .. N38).
    void setSeedCaptionNames(std::vector<QString> names) { seedNames_ = std::move(names); }

    SlotLabel* slotLabel(const QString& name) const { return slots_.value(name); }
    ResultLabel* resultLabel(const QString& winnerSlot) const { return results_.value(winnerSlot); }
    ConnectorLine* line(const QString& name) const { return lines_.value(name); }
    QLabel* caption(const QString& name) const { return captions_.value(name); }

  signals:
    void slotRightClicked(const QString& slot, const QPoint& globalPos);
    void slotDropped(const QString& source, const QString& target);
    void resultDoubleClicked(const QString& winnerSlot);

  private:
    std::vector<QString> seedNames_ = seedCaptionNames();
    QHash<QString, SlotLabel*> slots_;
    QHash<QString, ResultLabel*> results_;  // by winner slot name
    QHash<QString, ConnectorLine*> lines_;
    QHash<QString, QLabel*> captions_;
    QHash<QString, QWidget*> containers_;
};

}  // namespace knockout
