#pragma once

#include <QString>
#include <functional>
#include <span>

#include "knockout/engine/system_layout.h"
#include "knockout/engine/tree.h"
#include "knockout/output/sheet_kind.h"
#include "store/dbf_table.h"

// What a text read by the scanner asks of the window of a Top system: the result entry of a
// match at a table, the call of a ready pair or the change of winner of a decided pair, in the
// part named; other sheets are refused with the window's notice.
namespace knockout::output {

struct TopScan {
    enum class Action { None, Refuse, ResultEntry, Call, ChangeWinner };
    Action action = Action::None;
    ScanNotice notice;  // Refuse
    QString partKey;
    engine::SlotName slot;
    QString nameA, nameB;  // Call
    int restartMs = 150;   // when the scanner timer runs again
};

struct TopScanSystem {
    SheetKind own;
    std::span<const ForeignSheet> foreign;
    const engine::SystemLayout* layout;
    // The partition a code names, from its first character and the sex of its last.
    std::function<QString(QChar system, QChar sex)> partKey;
};

// text: as the scanner box hands it over. bracket and occupancy: the window's open tables;
// without the bracket a code of the system does nothing.
TopScan decideTopScan(const QString& text, const TopScanSystem& system, const store::Table* bracket,
                      const store::Table* occupancy);

}  // namespace knockout::output
