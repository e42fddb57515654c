/*
 * Builds the list of preliminary groups from the group list and completes each from its own game
 * table with the number of players and whether all games are played. A missing or unreadable game
 * table does not stop the list: the fault stays with its group and is also added to the caller's
 * messages. An unreadable group list, in contrast, throws to the caller.
 */
#include "followup/prelim_groups.h"

#include <algorithm>

#include "platform/outcome.h"
#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/index_tag.h"
#include "store/store_error.h"

namespace followup {

namespace {

// The message for a listed group whose game table is missing.
platform::Message missingTableMessage(const QString& code) {
    return platform::toTell(
        code.trimmed() +
            QStringLiteral(".DBF   fehlt !!  (Spielfolgeablauf eventuell neu erstellen.)"),
        QStringLiteral("FEHLER:"));
}

}  // namespace

QString PrelimGroup::countText() const {
    return players > 0 ? QString::number(players).rightJustified(2, u' ') : QStringLiteral("  ");
}

// Inverts the round-robin count, where n players meet in n*(n-1)/2 games: for 6 games the sum runs
// 1, 3, 6 and stops at k = 3, giving 4 players. It reaches up to 190 games for 20 players; a count
// that fits no full round robin, 0 included, gives 0.
int playerCount(int unlockedGames) {
    int sum = 0;
    for (int k = 1; k <= 19; ++k) {
        sum += k;
        if (sum == unlockedGames) return k + 1;
    }
    return 0;
}

void readGameTable(const store::Table& games, PrelimGroup& group) {
    int unlocked = 0;
    int open = 0;
    for (int r = 0; r < games.recordCount(); ++r) {
        // Locked games count neither as played nor as open, so they do not distort the player
        // count.
        if (games.isDeleted(r) || games.isTrue(r, "sperr")) continue;
        ++unlocked;
        if (games.intOr0(r, u"SÄTZE") == 0) ++open;
    }
    group.complete = open == 0;
    group.players = playerCount(unlocked);
}

std::vector<PrelimGroup> buildPrelimGroups(const store::WorkFolder& work,
                                           std::vector<platform::Message>& missing) {
    std::vector<PrelimGroup> groups;
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return groups;
    const store::Table ausw = store::Table::load(path);
    for (int r = 0; r < ausw.recordCount(); ++r) {
        if (ausw.isDeleted(r) || ausw.trimmed(r, "gruppe").trimmed().isEmpty()) continue;
        PrelimGroup g;
        g.code = ausw.text(r, "gruppe");
        g.seats = static_cast<int>(ausw.intOr0(r, "gr_sys"));
        g.winningGames = static_cast<int>(ausw.intOr0(r, "t2_5satz"));
        groups.push_back(g);
    }
    // Sorting before the tables are read puts the fault messages in the same order as the groups;
    // codes that compare equal keep their order from the file.
    const QCollator& german = store::germanCollator();
    std::stable_sort(groups.begin(), groups.end(), [&](const PrelimGroup& a, const PrelimGroup& b) {
        return german.compare(a.code, b.code) < 0;
    });
    for (PrelimGroup& g : groups) {
        // A code that may not name a file has no game table we could read.
        const QString file = shell::fileSafeGroup(g.code);
        const QString table = file.isEmpty() ? QString() : work.find(file + QStringLiteral(".dbf"));
        if (table.isEmpty()) {
            g.tableFault = missingTableMessage(g.code);
        } else {
            try {
                readGameTable(store::Table::load(table), g);
            } catch (const store::StoreError& e) {
                g.tableFault = platform::toTell(e.message(), QStringLiteral("FEHLER:"));
            }
        }
        if (g.tableFault) missing.push_back(*g.tableFault);
    }
    return groups;
}

}  // namespace followup
