/*
 * Turns the order of a member list into start numbers in the participant table. A first pass
 * checks the list and collects the named rows, and only when all of it passes does a second pass
 * write and save, so a refused list leaves the table unchanged.
 */
#include "groups/renumbering.h"

#include <QSet>

#include "platform/outcome.h"

namespace groups {

std::optional<std::vector<MemberRow>> lfdnr_erneuern(store::Table& ttAlle,
                                                     const std::vector<MemberRow>& rows) {
    std::vector<MemberRow> written;
    bool ended = false;
    bool sound = true;
    QSet<int> seen;
    for (const MemberRow& row : rows) {
        if (row.name.trimmed().isEmpty()) {
            ended = true;
            continue;
        }
        // A member after a gap would keep its old number beside someone else's.
        if (ended || static_cast<int>(written.size()) == kMaxGroupSize || row.ttAlleRow < 0 ||
            row.ttAlleRow >= ttAlle.recordCount() || seen.contains(row.ttAlleRow)) {
            // A 21st member, a row number outside the table or a second mention of the same row
            // also ends up here.
            sound = false;
            break;
        }
        seen.insert(row.ttAlleRow);
        written.push_back(row);
    }
    if (!sound) return std::nullopt;
    for (int i = 0; i < static_cast<int>(written.size()); ++i) {
        ttAlle.setText(written[i].ttAlleRow, "lfdnr",
                       QString::number(i + 1).rightJustified(2, u'0'));
    }
    if (!written.empty()) ttAlle.save();
    return written;
}

platform::Message incompleteOrderMessage() {
    return platform::toTell(
        QStringLiteral("Die Setz-Nr. Reihenfolge ist unvollständig !\n\nBitte abbrechen !"),
        QStringLiteral("ACHTUNG:"), platform::Icon::Stop);
}

}  // namespace groups
