#pragma once

#include <QColor>
#include <QString>
#include <map>
#include <vector>

#include "knockout/engine/partition.h"
#include "store/dbf_table.h"

// What the repaint of the Top48 window writes into the draw area for one part, read from the
// part's 80 rows of the bracket table: captions and colours of the slotPaints, the results, the
// connector lines of printed umpire sheets and the seed captions' tooltips.
namespace knockout {

inline const QColor kReady{0, 255, 0};
inline const QColor kCalled{255, 128, 128};
inline const QColor kPlayed{245, 245, 245};
inline const QColor kFinal{255, 255, 0};
inline const QColor kTableMarker{255, 255, 255};
inline const QColor kLineWhite{255, 255, 255};
inline const QColor kLineRed{255, 0, 0};

struct SlotPaint {
    QString caption;
    QColor color;
};

struct PartPaint {
    std::map<QString, SlotPaint> slotPaints;  // by slot label name
    std::map<QString, QString> results;       // by winner slot name: the stored result
    std::vector<QString> redLines;            // connector lines of matches marked printed
    std::vector<QString> seedTips;            // in the order of the seed captions N11 .. N38
};

PartPaint paintPart(const store::Table& bracket, const engine::PartitionRef& part);

// The tooltip of a seed caption: "<name> ,<club>  (<district>) - (<number>)".
QString seedTip(const QString& name, const QString& club, const QString& district, int number);

}  // namespace knockout
