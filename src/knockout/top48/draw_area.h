#pragma once

#include <QHash>
#include <QWidget>

#include "knockout/top48/draw_board.h"
#include "knockout/top48/part_captions.h"
#include "knockout/top48/part_paint.h"

class QLabel;

namespace knockout::top48 {

class ConnectorLine;
class ResultLabel;
class SlotLabel;

// The canvas of the draw: the controls of the board, painted from the bracket table of the part
// on show. It holds no state of the draw besides what it shows.
class DrawArea : public QWidget {
    Q_OBJECT
  public:
    explicit DrawArea(QWidget* parent = nullptr);
    // The canvas of another system's board; seedNames: its seed captions in the order of its
    // start slots.
    DrawArea(const DrawBoard& board, std::vector<QString> seedNames, QWidget* parent = nullptr);

    void setCaptions(const std::vector<Caption>& captions);
    // schi_m_entfernen and the emptied result labels: the first steps of every repaint.
    void resetLinesAndResults();
    void paint(const PartPaint& paint);
    // While no bracket table file exists no result label can be reached.
    void setResultsReachable(bool reachable);

    SlotLabel* slotLabel(const QString& name) const { return slots_.value(name); }
    ResultLabel* resultLabel(const QString& winnerSlot) const { return results_.value(winnerSlot); }
    ConnectorLine* line(const QString& name) const { return lines_.value(name); }
    QLabel* caption(const QString& name) const { return captions_.value(name); }
    QWidget* container(const QString& name) const { return containers_.value(name); }

  signals:
    void slotRightClicked(const QString& slot, const QPoint& globalPos);
    void slotDropped(const QString& source, const QString& target);
    void resultDoubleClicked(const QString& winnerSlot);

  private:
    std::vector<QString> seedNames_;
    QHash<QString, SlotLabel*> slots_;
    QHash<QString, ResultLabel*> results_;  // by winner slot name
    QHash<QString, ConnectorLine*> lines_;
    QHash<QString, QLabel*> captions_;
    QHash<QString, QWidget*> containers_;
};

}  // namespace knockout::top48
