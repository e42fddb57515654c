/*
 * Lists the groups a draw can take players from and works out the state of each from its game
 * table. genaue_teiln_anz first collects and sorts the codes, then loads one table per group and
 * leaves its locked games out of the count. A group whose table is not found or cannot be loaded
 * stays in the list with its defaults and adds a message to missing. column2 and column3 turn a
 * row into list text.
 */
#include "knockout/common/group_selection.h"

#include <algorithm>

#include "platform/outcome.h"
#include "store/index_tag.h"
#include "store/store_error.h"

namespace knockout {

std::optional<int> playersForGames(int games) {
    for (int n = 2; n <= 20; ++n) {
        // Each pair of players meets once: 28 games give 8 players, as 8 * 7 / 2 = 28, while 27
        // games fit no n. Zero games give no count, as n starts at 2.
        if (n * (n - 1) / 2 == games) return n;
    }
    return std::nullopt;
}

GroupSelection genaue_teiln_anz(const store::WorkFolder& folder, const store::Table& ttAusw) {
    GroupSelection out;
    for (int r = 0; r < ttAusw.recordCount(); ++r) {
        if (ttAusw.isDeleted(r)) continue;
        const QString code = ttAusw.trimmed(r, "gruppe");
        if (!code.trimmed().isEmpty()) out.rows.push_back({code, false, std::nullopt});
    }
    const QCollator& german = store::germanCollator();
    std::stable_sort(out.rows.begin(), out.rows.end(),
                     [&](const SelectionRow& a, const SelectionRow& b) {
                         return german.compare(a.group, b.group) < 0;
                     });
    for (SelectionRow& row : out.rows) {
        const QString file = row.group.trimmed() + QStringLiteral(".DBF");
        const QString path = folder.find(file);
        if (path.isEmpty()) {
            out.missing.push_back(
                {platform::Message::Kind::Box,
                 file + QStringLiteral("   fehlt !!  (Spielfolgeablauf eventuell neu erstellen.)"),
                 QStringLiteral("FEHLER:"), platform::Icon::None, platform::Buttons::Ok,
                 platform::Answer::None, 0});
            continue;
        }
        std::optional<store::Table> loaded;
        try {
            loaded = store::Table::load(path);
        } catch (const store::StoreError& e) {
            out.missing.push_back(platform::toTell(e.message(), QStringLiteral("FEHLER:")));
            continue;
        }
        const store::Table& games = *loaded;
        int unlocked = 0;
        bool open = false;
        for (int g = 0; g < games.recordCount(); ++g) {
            if (games.isDeleted(g) || games.isTrue(g, "sperr")) continue;
            ++unlocked;
            // One unlocked game with 0 sets is enough to leave the whole group incomplete.
            if (games.intOr0(g, u"SÄTZE") == 0) open = true;
        }
        row.complete = !open;
        row.players = playersForGames(unlocked);
    }
    return out;
}

QString column2(const SelectionRow& row) {
    return row.complete ? QStringLiteral("^") : QStringLiteral(" ");
}

QString column3(const SelectionRow& row) {
    // Two characters in either case: 8 players show as " 8".
    return row.players ? QString::number(*row.players).rightJustified(2, u' ')
                       : QStringLiteral("  ");
}

}  // namespace knockout
