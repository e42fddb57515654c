/*
 * Turns the decided matches of a knock-out bracket table into upload rows. A caller selects the
 * rows of a part with rowsWhere, describes its fields with fieldWalk and hands both to walkPart,
 * which appends to the caller's list. The match number is reached through a pointer in PartWalk,
 * so successive parts share one counter.
 */
#include "upload/bracket_walk.h"

#include <QHash>

#include "knockout/engine/decided_matches.h"
#include "upload/knockout_collector.h"

namespace upload {

FieldWalk fieldWalk(const knockout::engine::SystemLayout& system, int d3, const QString& text) {
    int rounds = 0;
    // The first draw with this number decides. A size of 8 passes 2, 4 and 8 and gives 3 rounds; a
    // size below 2 gives none.
    for (const knockout::engine::DrawDef& draw : system.draws) {
        if (draw.d3 != d3) continue;
        while ((2 << rounds) <= draw.size) ++rounds;
        break;
    }
    return {d3, rounds, text};
}

void walkPart(const store::Table& bracket, const std::vector<int>& partRows,
              std::span<const FieldWalk> fields, const PersonOf& personOf, const PartWalk& walk,
              std::vector<UploadRow>& out) {
    QHash<int, std::vector<int>> byField;
    // Grouping keeps the order of partRows within each field. Rows whose D_3 is in no listed field
    // yield nothing.
    for (int r : partRows) byField[static_cast<int>(bracket.intOr0(r, "D_3"))].push_back(r);
    for (const FieldWalk& f : fields) {
        const auto it = byField.constFind(f.d3);
        if (it == byField.constEnd()) continue;
        for (int round = 1; round <= f.rounds; ++round) {
            for (const knockout::engine::DecidedMatch& m :
                 knockout::engine::decidedMatches(bracket, *it, round)) {
                UploadRow row;
                row.knockOut = true;
                row.bemerkung = walk.remark.left(17);
                row.gruppe = f.text;
                row.runde = round;
                row.type0 = QStringLiteral("Einzel");
                row.nrA = m.numberA;
                row.nrB = m.numberB;
                row.gNr = m.winnerNumber;
                row.gewinner = m.winner.left(10);
                // An unknown number gives an empty person; the match is still written, with blank
                // identity fields.
                const KoPerson a = personOf(m.numberA);
                const KoPerson b = personOf(m.numberB);
                row.nameA = a.name.left(20);
                row.clubA = a.club;
                row.internalNrA = a.internalNr;
                row.ageGroupA = a.ageGroup;
                row.playerA = a.player;
                row.nameB = b.name.left(20);
                row.clubB = b.club;
                row.internalNrB = b.internalNr;
                row.ageGroupB = b.ageGroup;
                row.playerB = b.player;
                markReadiness(row, walk.differingAgeGroups, *walk.number);
                // The last argument is true when B won: with A 5, B 12 and winner 12 it is true.
                applyResult(row, m.result, m.winnerNumber == m.numberB);
                out.push_back(std::move(row));
            }
        }
    }
}

std::vector<int> rowsWhere(const store::Table& bracket,
                           const std::function<bool(const store::Table&, int)>& keep) {
    std::vector<int> rows;
    for (int r = 0; r < bracket.recordCount(); ++r) {
        // Deletion is tested first, so keep is never asked about a deleted row.
        if (!bracket.isDeleted(r) && keep(bracket, r)) rows.push_back(r);
    }
    return rows;
}

}  // namespace upload
