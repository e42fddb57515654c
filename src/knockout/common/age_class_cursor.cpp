/*
 * Builds the age-class list in passes: collect the age classes that have participants, make the
 * rows, mark those that are disciplines, then thin the list out. Marking runs over the full list,
 * so a marked row may still be dropped.
 */
#include "knockout/common/age_class_cursor.h"

#include <QSet>

namespace knockout {

std::vector<AgeClassRow> cursor_ax_code(const store::Table& akXcode,
                                        const std::vector<Discipline>& disciplines,
                                        const store::Table* ttAlle, bool all) {
    QSet<QString> present;
    bool anyParticipant = false;
    for (int r = 0; ttAlle && r < ttAlle->recordCount(); ++r) {
        if (ttAlle->isDeleted(r)) continue;
        anyParticipant = true;
        present.insert(ttAlle->text(r, "ak").trimmed());
    }
    std::vector<AgeClassRow> rows;
    for (int r = 0; r < akXcode.recordCount(); ++r) {
        if (akXcode.isDeleted(r)) continue;
        const QString ak = akXcode.trimmed(r, "ak");
        rows.push_back({u' ', akXcode.trimmed(r, "age_group"), ak, present.contains(ak.trimmed())});
    }
    for (const Discipline& d : disciplines) {
        for (AgeClassRow& row : rows) {
            if (row.age_group.trimmed() == d.name.trimmed()) {
                row.ko_vorh = kDisciplineMarker;
                break;
            }
        }
    }
    // With no undeleted participant row the filter would empty the list, so it is skipped; a null
    // ttAlle ends here too.
    if (all || !anyParticipant) return rows;
    std::vector<AgeClassRow> shown;
    QSet<QString> taken;
    for (const AgeClassRow& row : rows) {
        const QString ak = row.ak.trimmed();
        // Rows with ak A, A, B and participants in A alone: the first A stays, the second is
        // already taken, B has nobody.
        if (!row.ak_vorh || taken.contains(ak)) continue;
        taken.insert(ak);
        shown.push_back(row);
    }
    return shown;
}

QString rowText(const AgeClassRow& row) {
    return QString(row.ko_vorh) + u' ' + row.age_group;
}

}  // namespace knockout
