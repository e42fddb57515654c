/*
 * Writes built groups into the group list table tt_ausw and copies that list to the display
 * folder. The three public register functions turn their arguments into Registration entries and
 * pass them to registerGroups, which loads or creates the table, updates or appends a row for each
 * entry and saves once at the end. A bad number of winning games or a StoreError comes back as a
 * refused Outcome with a message to show.
 */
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

struct Registration {
    QString code;
    int seats = 0;
    std::optional<bool> rallyTo15;  // the flag to write, or nothing to keep the row's own
};

platform::Outcome registerGroups(const store::WorkFolder& work,
                                 const std::vector<Registration>& groups, int winningGames) {
    // Checked before the table is opened, so a refused number leaves the group list untouched.
    if (winningGames < 2 || winningGames > 5) {
        return platform::refused(
            platform::toTell(QStringLiteral("Gewinnsätze: nur 2 bis 5 möglich !"),
                             QStringLiteral("ACHTUNG:"), platform::Icon::Stop));
    }
    try {
        const QString path = work.find(QLatin1String(tables::kTtAusw));
        // With no file found the table starts empty from its definition and reaches the disk only
        // with save().
        store::Table ausw = path.isEmpty() ? store::Table(work.path(QLatin1String(tables::kTtAusw)),
                                                          tables::ttAusw())
                                           : store::Table::load(path);
        for (const Registration& g : groups) {
            // Deleted rows are passed over, so a group whose row was deleted gets a new one. A
            // code listed twice finds the row its first entry appended and overwrites it.
            int row = -1;
            for (int r = 0; r < ausw.recordCount() && row < 0; ++r) {
                if (!ausw.isDeleted(r) && store::exactEquals(ausw.text(r, "gruppe"), g.code))
                    row = r;
            }
            if (row < 0) {
                row = ausw.appendBlank();
                ausw.setLogical(row, "gr_sp", false);
                ausw.setLogical(row, "add", false);
                ausw.setLogical(row, "click_ball", false);
            }
            ausw.setText(row, "gruppe", g.code);
            ausw.setInteger(row, "gr_sys", g.seats);
            ausw.setInteger(row, "t2_5satz", winningGames);
            // This tests whether a value is present, not whether it is true: a contained false is
            // written too.
            if (g.rallyTo15) ausw.setLogical(row, "click_ball", *g.rallyTo15);
        }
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
    // With 3 winning games a confirmed flag still becomes false, which clears a true left in an
    // existing row.
    return registerGroups(work, {{groupCode, seats, winningGames == 2 && rallyTo15Confirmed}},
                          winningGames);
}

platform::Outcome registerBuiltGroupsKeepingRally(const store::WorkFolder& work,
                                                  const std::vector<BuiltGroup>& groups,
                                                  int winningGames) {
    std::vector<Registration> all;
    for (const BuiltGroup& g : groups) all.push_back({g.code, g.seats, std::nullopt});
    return registerGroups(work, all, winningGames);
}

platform::Outcome registerGroupKeepingRallyMode(const store::WorkFolder& work,
                                                const QString& groupCode, int seats,
                                                int winningGames) {
    return registerGroups(work, {{groupCode, seats, std::nullopt}}, winningGames);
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
