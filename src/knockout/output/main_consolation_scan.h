#pragma once

#include <QChar>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "knockout/engine/system_layout.h"
#include "knockout/engine/tree.h"
#include "knockout/output/sheet_kind.h"
#include "store/dbf_table.h"

// What a text read by the scanner asks of a main/consolation window: the window shows the
// discipline and draw named here and then runs the action on the slot (the result entry of a
// match at a table, the call of a ready pair, the change of winner of a decided pair). The
// sheets of the other main/consolation window are handed over to it; the other systems' sheets
// are refused with the window's notice.
namespace knockout::output {

struct MainConsolationScan {
    enum class Action { None, Refuse, HandOver, ResultEntry, Call, ChangeWinner };
    Action action = Action::None;
    ScanNotice notice{};  // Refuse
    int d0 = 0;
    QChar draw{};       // "H" or "D": the main or the consolation draw
    QString heading{};  // ResultEntry: the discipline's name from the occupancy row
    engine::SlotName slot{};
    QString nameA{}, nameB{};  // Call
    int restartMs = 150;       // when the scanner timer runs again; 0: it stays stopped
};

struct MainConsolationScanSystem {
    const engine::SystemLayout* layout = nullptr;
    bool eightPlayer = false;  // the window's calls in the shared table occupancy
    // The window's own section letters, those of the main draw first, and the draw (R, S, P)
    // each of them names.
    QString sections{}, drawLetters{};
    QString handOver{};  // the section letters of the other window
    std::span<const ForeignSheet> foreign{};
    // Nine characters holding a "-" that are no sheet of the separate knock-out program: refused
    // with this notice where it is set.
    std::optional<ScanNotice> dashedNine{};
    QString partnerForm{};        // the other window's form name
    ScanNotice partnerMissing{};  // told when that window is not open
};

// The notices of both main/consolation windows for the other systems' sheets; the timer runs
// again after restartAfterOthers ms for the sheets of the separate knock-out program and of the
// group stage.
std::vector<ForeignSheet> mainConsolationForeignSheets(int restartAfterOthers);

// text: as the scanner box hands it over. bracket and occupancy: the window's open bracket
// table and the shared occupancy; without the bracket a code of the window does nothing.
MainConsolationScan decideMainConsolationScan(const QString& text,
                                              const MainConsolationScanSystem& system,
                                              const store::Table* bracket,
                                              const store::Table* occupancy);

// Hands the code to the other window through the program's scanner router. The notice to show
// when that window is not open; nothing when it took the code.
std::optional<ScanNotice> handOverScan(const MainConsolationScanSystem& system,
                                       const QString& code);

}  // namespace knockout::output
