#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "knockout/engine/system_layout.h"

// The draw area of the Top48 window as data: every slot label, result label, connector line and
// fixed caption of one part, with its name, its attributes and its place on the canvas. All of
// it follows from the Top48 descriptor of the bracket engine; the window only creates the
// controls and paints them from the bracket table.
namespace knockout {

// The kinds of slot a label can show.
enum class SlotKind { Start, Entry, Winner, Final };

struct SlotLabelDef {
    QString name;  // "R1", "S13", "P25"
    engine::SlotName slot;
    int partRow = 0;  // the row whose FD1 (odd) or FD2 (even) names it
    SlotKind kind = SlotKind::Winner;
    QString tag;      // the partner's number; empty for final slotDefs
    QString comment;  // start reference, loser route, or the slot the loser comes from
    QRect rect;
    bool neverDragged = false;  // a left press starts no drag; the right click still counts
};

// One match of a part: its result label, its connector line and the slot it decides.
struct MatchDef {
    engine::SlotName winner;
    QString resultName;  // "E" + the winner slot's number
    QString container;   // "Cont_R", "Cont_S", "Cont_F", "Cont_P"; empty: on the window
    int tag = 0;         // the part row of the match row
    QString lineName;    // "RV2", "PV26"
    QRect resultRect;
    QRect lineRect;
};

struct CaptionDef {
    QString name;     // "N11", "N_3", "N__5", "N___2"
    QString initial;  // the caption before the first part is shown
    QRect rect;
};

struct ContainerDef {
    QString name;
    QRect rect;
};

// A picture of the draw area that only decorates it.
struct PictureDef {
    QString name;
    const char* file;  // one of the program's pictures
    QRect rect;
};

struct DrawBoard {
    std::vector<SlotLabelDef> slotDefs;
    std::vector<MatchDef> matches;
    std::vector<CaptionDef> captions;
    std::vector<ContainerDef> containers;
    std::vector<PictureDef> pictures;
    QSize canvas;

    const SlotLabelDef* slot(const QString& name) const;
    const MatchDef* match(engine::SlotName winner) const;
};

// Where a draw stands on a canvas: the slot numbered j within the draw lies in row j and in the
// column of its level, so every winner slot sits beside and between the two slots that feed it.
struct DrawPlacement {
    int d3;
    int x0, y0;  // the first slot's corner
    int dx, dy;  // column width, row step
};

// The slot labels, matches and result containers of any system's layout, each draw where its
// placement puts it (a missing placement: the first). Captions and the canvas are the caller's.
DrawBoard layoutBoard(const engine::SystemLayout& layout,
                      std::span<const DrawPlacement> placements);
// The matches of the layout between the board's slot labels, each with its result label below
// the winner slot and its connector line; containerOf names the result container of a winner
// slot (empty: the result stands on the window itself).
void addMatches(DrawBoard& board, const engine::SystemLayout& layout,
                const std::function<QString(const engine::SlotName&)>& containerOf);
// The result containers, each around the result labels of its matches.
void addContainers(DrawBoard& board);
// The canvas size that holds every slot label, result label and picture of the board.
void fitCanvas(DrawBoard& board);

// The board of the Top48 window, built once.
const DrawBoard& top48Board();

// The seed captions N11-N38 in the order of the start slotDefs' rows (R, S and F draw): the k-th
// start slot of the part belongs to the k-th of these names.
const std::vector<QString>& seedCaptionNames();

}  // namespace knockout
