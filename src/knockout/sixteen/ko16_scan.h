#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <span>

#include "knockout/engine/tree.h"
#include "knockout/output/sheet_kind.h"
#include "store/dbf_table.h"

// What a text read by the scanner asks of the sixteen-player window. The window shows the
// discipline and draw named here and then runs the action on the slot: the result entry of a
// match at a table, the call of a ready pair (showing the two names while the table is chosen)
// or the change of winner of a decided pair. A sheet of the eight-player window is handed over
// to that window; sheets of the other systems are refused with the notice.
namespace knockout::sixteen {

struct Ko16Scan {
    enum class Action { None, Refuse, HandOver8, ResultEntry, Call, ChangeWinner };
    Action action = Action::None;
    output::ScanNotice notice;  // Refuse
    int d0 = 0;
    QChar draw;       // "H" or "D"
    QString heading;  // ResultEntry: the discipline's name from the occupancy row
    engine::SlotName slot;
    QString nameA, nameB;  // Call
    int restartMs = 150;   // when the scanner timer runs again; 0: it stays stopped
};

// The window's notices for the sheets of the other systems.
std::span<const output::ForeignSheet> ko16ForeignSheets();

// text: as the scanner box hands it over. bracket and occupancy: the window's open KO_Hpt_Tro
// and Hpt_Tro_Tisch; without the bracket a sixteen-player code does nothing.
Ko16Scan decideKo16Scan(const QString& text, const store::Table* bracket,
                        const store::Table* occupancy);

// Hands the code to the eight-player window through the program's scanner router. The notice
// to show when that window is not open; nothing when it took the code.
std::optional<output::ScanNotice> handOverTo8er(const QString& code);

}  // namespace knockout::sixteen
