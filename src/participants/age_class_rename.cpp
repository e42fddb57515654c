/*
 * Reads the classes and the age-group codes out of two tables and rewrites the class of given
 * participant rows. A caller takes the rows with rowsOfClass, looks up the group with
 * ageGroupForNewClass and hands both to renameAgeClass. That last step calls no save, so writing
 * the table to disk is left to the caller.
 */
#include "participants/age_class_rename.h"

#include <QCollatorSortKey>
#include <algorithm>
#include <map>

#include "participants/age_class_rename_dialog.h"
#include "store/compare.h"
#include "store/index_tag.h"

namespace participants {

std::vector<AgeClassEntry> ageClassList(const store::Table& t) {
    std::map<QString, int> counts;  // by the class as stored
    for (int r = 0; r < t.recordCount(); ++r) {
        const QString ak = t.text(r, "ak");
        if (!ak.trimmed().isEmpty()) ++counts[ak];
    }
    std::vector<AgeClassEntry> list;
    for (const auto& [ak, n] : counts) list.push_back({ak, ak, n});
    const QCollator& coll = store::germanCollator();
    // The map has already put the classes in code-unit order, and the stable sort keeps that order
    // where the collator finds two of them equal.
    std::stable_sort(list.begin(), list.end(), [&coll](const auto& a, const auto& b) {
        return coll.compare(a.akAlt, b.akAlt) < 0;
    });
    return list;
}

std::vector<AgeCode> ageCodeList(const store::Table& akXcode) {
    std::vector<AgeCode> list;
    for (int r = 0; r < akXcode.recordCount(); ++r) {
        if (akXcode.isDeleted(r)) continue;
        list.push_back({akXcode.text(r, "ak"), akXcode.text(r, "age_group")});
    }
    return list;
}

QString ageGroupForNewClass(const std::vector<AgeCode>& codes, const QString& newAk) {
    if (newAk.trimmed().isEmpty()) return {};
    // Both sides are padded to nine, so "B" finds a code stored with or without trailing blanks,
    // while " B" does not find "B".
    const QString key = newAk.left(kAkWidth).leftJustified(kAkWidth, u' ');
    for (const AgeCode& c : codes) {
        if (c.ak.leftJustified(kAkWidth, u' ') == key) return c.ageGroup;
    }
    return {};
}

QString renameQuestion(const QString& oldAk, const QString& newAk) {
    const QString from = u'"' + oldAk.trimmed() + u'"';
    if (newAk.trimmed().isEmpty()) return from + QStringLiteral("  wird entfernt !");
    return from + QStringLiteral("  wird nach: ") + u'"' + newAk.trimmed() + u'"' +
           QStringLiteral("  umbenannt !");
}

std::vector<int> rowsOfClass(const store::Table& t, const QString& ak) {
    std::vector<int> rows;
    for (int r = 0; r < t.recordCount(); ++r) {
        if (store::exactEquals(t.text(r, "ak"), ak)) rows.push_back(r);
    }
    return rows;
}

void renameAgeClass(store::Table& t, const std::vector<int>& rows, const QString& newAk,
                    const QString& ageGroup) {
    for (int r : rows) {
        t.setText(r, "ak", newAk);
        // Written even when the group is empty, so that a new class without a code does not keep
        // the old group.
        t.setText(r, "age_group", ageGroup);
    }
}

void openAgeClassRename(QWidget* parent, const ParticipantView& view) {
    AkRename dialog(view, parent);
    dialog.exec();
}

}  // namespace participants
