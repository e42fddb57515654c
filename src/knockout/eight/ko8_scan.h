#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <span>

#include "knockout/engine/tree.h"
#include "knockout/output/sheet_kind.h"
#include "store/dbf_table.h"

// What a text read by the scanner asks of the eight-player window. The window shows the
// discipline named here (both draws stay in view) and then runs the action on the slot of the
// draw's panel: the result entry of a match at a table, the call of a ready pair (showing the two
// names while the table is chosen) or the change of winner of a decided pair. A sheet of the
// sixteen-player window is handed over to that window; sheets of the other systems are refused
// with the notice.
namespace knockout::eight {

struct Ko8Scan {
    enum class Action { None, Refuse, HandOver16, ResultEntry, Call, ChangeWinner };
    Action action = Action::None;
    output::ScanNotice notice;  // Refuse
    int d0 = 0;
    QChar draw;       // "H": the slot lies in the main panel, "D": in the consolation panel
    QString heading;  // ResultEntry: the discipline's name from the occupancy row
    engine::SlotName slot;
    QString nameA, nameB;  // Call
    int restartMs = 150;   // when the scanner timer runs again; 0: it stays stopped
};

// The window's notices for the sheets of the other systems.
std::span<const output::ForeignSheet> ko8ForeignSheets();

// text: as the scanner box hands it over. bracket and occupancy: the window's open KO_Hpt8_Tro8
// and Hpt_Tro_Tisch; without the bracket an eight-player code does nothing.
Ko8Scan decideKo8Scan(const QString& text, const store::Table* bracket,
                      const store::Table* occupancy);

// Hands the code to the sixteen-player window through the program's scanner router. The notice
// to show when that window is not open; nothing when it took the code.
std::optional<output::ScanNotice> handOverTo16er(const QString& code);

}  // namespace knockout::eight
