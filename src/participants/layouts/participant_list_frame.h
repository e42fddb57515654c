#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/report_layout.h"

// The frame every printed participant list shares: tournament name and list title on top of
// each page, column headings, one line per participant, optional blocks with their count, the
// total and the page number. The lists differ only in title, columns and block field.
namespace participants::layouts {

// The field name that prints the row's position in the list (1, 2, 3 …).
inline constexpr const char* kRunningNumber = "#";

struct Column {
    QString field;
    QString heading;
    qreal width;  // millimetres
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
};

// Consecutive rows with the same value of the field form a block: a heading with the value
// before them, their count after them.
struct Block {
    QString field;
    QString label;  // in front of the value: "Verein: "
};

struct ListSpec {
    QString name;
    QString title;  // the sub-heading mUeberschr1 follows it
    std::vector<Column> columns;
    std::optional<Block> block;
    // A thin line under the last participant of each group (lists without blocks).
    bool lineAfterEachGroup = false;
};

// The columns the lists choose from, at widths that fit the fields' longest values.
Column runningNumberColumn();
Column groupColumn();
Column startNumberColumn();
Column nameColumn();
Column clubColumn();
Column districtColumn();
Column ageClassColumn();
Column bornColumn();
Column pointsColumn();

platform::report::Layout participantList(const ListSpec& list);

}  // namespace participants::layouts
