/*
 * Gathers the group codes of tt_ausw and marks which of them still have games without a result.
 * The codes are collected without duplicates, sorted by the German collator, and then each code's
 * game table is read for its mark. An error while loading tt_ausw passes to the caller, whereas
 * one in a single game table only adds a message and the loop goes on.
 */
#include "followup/carry_list.h"

#include <algorithm>

#include "platform/outcome.h"
#include "shell/group_files.h"
#include "shell/table_defs.h"
#include "store/dbf_table.h"
#include "store/index_tag.h"
#include "store/store_error.h"

namespace followup {

std::vector<CarryListRow> buildCarryList(const store::WorkFolder& work,
                                         std::vector<platform::Message>& faults) {
    std::vector<CarryListRow> rows;
    const QString path = work.find(QLatin1String(tables::kTtAusw));
    if (path.isEmpty()) return rows;
    const store::Table ausw = store::Table::load(path);
    QStringList codes;
    for (int r = 0; r < ausw.recordCount(); ++r) {
        const QString code = ausw.text(r, "gruppe");
        // Only the blank test trims; duplicates are compared as read.
        if (ausw.isDeleted(r) || code.trimmed().isEmpty() || codes.contains(code)) continue;
        codes << code;
    }
    const QCollator& german = store::germanCollator();
    std::stable_sort(codes.begin(), codes.end(),
                     [&](const QString& a, const QString& b) { return german.compare(a, b) < 0; });
    for (const QString& code : codes) {
        const QString file = shell::fileSafeGroup(code);
        const QString table = file.isEmpty() ? QString() : work.find(file + QStringLiteral(".dbf"));
        if (table.isEmpty()) continue;
        try {
            const store::Table games = store::Table::load(table);
            // The scan stops at the first undeleted game with SÄTZE 0, so a table without records
            // also gets "/".
            bool open = false;
            for (int g = 0; g < games.recordCount() && !open; ++g)
                open = !games.isDeleted(g) && games.intOr0(g, u"SÄTZE") == 0;
            rows.push_back({code, open ? QStringLiteral(" ") : QStringLiteral("/")});
        } catch (const store::StoreError& e) {
            faults.push_back(platform::toTell(e.message(), QStringLiteral("FEHLER:")));
        }
    }
    return rows;
}

}  // namespace followup
