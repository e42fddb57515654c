#include "groups/group_registration.h"

#include <optional>

#include "platform/outcome.h"
#include "shell/display_feed.h"
#include "shell/table_defs.h"
#include "store/compare.h"
#include "store/dbf_table.h"
#include "store/store_error.h"

namespace groups {
namespace {

// rallyTo15: the flag to write, or nothing to keep the row's own.
platform::Outcome registerGroup(const store::WorkFolder& work, const QString& groupCode, int seats,
                                int winningGames, std::optional<bool> rallyTo15) {
    if (winningGames < 2 || winningGames > 5) {
        return platform::refused(
            platform::toTell(QStringLiteral("Gewinnsätze: nur 2 bis 5 möglich !"),
                             QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
    try {
        const QString path = work.find(QLatin1String(tables::kTtAusw));
        store::Table ausw = path.isEmpty() ? store::Table(work.path(QLatin1String(tables::kTtAusw)),
                                                          tables::ttAusw())
                                           : store::Table::load(path);
        int row = -1;
        for (int r = 0; r < ausw.recordCount() && row < 0; ++r) {
            if (!ausw.isDeleted(r) && store::exactEquals(ausw.text(r, "gruppe"), groupCode))
                row = r;
        }
        if (row < 0) {
            row = ausw.appendBlank();
            ausw.setLogical(row, "gr_sp", false);
            ausw.setLogical(row, "add", false);
            ausw.setLogical(row, "click_ball", false);
        }
        ausw.setText(row, "gruppe", groupCode);
        ausw.setInteger(row, "gr_sys", seats);
        ausw.setInteger(row, "t2_5satz", winningGames);
        if (rallyTo15) ausw.setLogical(row, "click_ball", *rallyTo15);
        ausw.save();
        return {};
    } catch (const store::StoreError& e) {
        return platform::refused(
            platform::toTell(e.message(), QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
}

}  // namespace

platform::Outcome registerBuiltGroup(const store::WorkFolder& work, const QString& groupCode,
                                     int seats, int winningGames, bool rallyTo15Confirmed) {
    return registerGroup(work, groupCode, seats, winningGames,
                         winningGames == 2 && rallyTo15Confirmed);
}

platform::Outcome registerBuiltGroupKeepingRally(const store::WorkFolder& work,
                                                 const QString& groupCode, int seats,
                                                 int winningGames) {
    return registerGroup(work, groupCode, seats, winningGames, std::nullopt);
}

bool copyGroupListToDisplay(const store::WorkFolder& work, const QString& displayDir) {
    try {
        return shell::Ext_Ergebnisse(work, QStringLiteral("tt_Ausw"), displayDir);
    } catch (const store::StoreError&) {
        // The display copies are silent; a group list that cannot be read shows up elsewhere.
        return false;
    }
}

}  // namespace groups
