/*
 * Keeps the groups of one discipline as an editable list between reading them from ruv_def and
 * writing them back. load fills the list, the add, remove and reorder methods change only that
 * list, and save replaces the discipline's rows with it. Codes are held at four characters
 * throughout, which is what find compares. choiceList stands apart from the list and works out
 * which groups can be offered at all.
 */
#include "bridge/group_entry.h"

#include <algorithm>
#include <map>

#include "bridge/definitions.h"
#include "knockout/common/group_name_check.h"
#include "shell/table_defs.h"
#include "store/compare.h"

namespace bridge {

namespace {

// "A1" becomes "A1" with two blanks and "GRUPPE" becomes "GRUP", so names that agree in their
// first four characters count as one group.
QString four(const QString& code) {
    return code.leftJustified(4, u' ').left(4);
}

// load and save share this test, so save removes the same rows that load would read. The
// description is compared in its stored form, the form save writes.
bool isRow(const store::Table& t, int r, const QString& code, const QString& description) {
    return !t.isDeleted(r) && store::exactEquals(t.text(r, "disz"), code) &&
           t.trimmed(r, "bemerkung") == storedDescription(description);
}

}  // namespace

store::Layout shortRuvDefLayout() {
    store::Layout l = tables::ruvDef();
    l.resize(10);
    return l;
}

std::vector<ChoiceGroup> choiceList(const store::Table& ttAusw, const store::Table* ruvDef,
                                    const QString& code, bool all) {
    // The first row of each group, groups in order of their codes.
    std::map<QString, QString> firstCode;
    if (ruvDef) {
        for (int r = 0; r < ruvDef->recordCount(); ++r) {
            if (ruvDef->isDeleted(r)) continue;
            // try_emplace keeps the first entry: if A1 has a row for HE and then one for DE, it
            // belongs to HE and is not offered for DE unless all is set.
            firstCode.try_emplace(ruvDef->trimmed(r, "gruppe"), ruvDef->trimmed(r, "disz"));
        }
    }
    std::vector<ChoiceGroup> out;
    for (int r = 0; r < ttAusw.recordCount(); ++r) {
        if (ttAusw.isDeleted(r)) continue;
        const int seats = static_cast<int>(ttAusw.intOr0(r, "gr_sys"));
        if (seats <= 0) continue;
        const QString g = ttAusw.text(r, "gruppe");
        if (!all) {
            const auto it = firstCode.find(g.trimmed());
            if (it != firstCode.end() && it->second != code.trimmed()) continue;
        }
        out.push_back({g, seats});
    }
    // Plain character-code order, as the window sorts everywhere.
    std::stable_sort(out.begin(), out.end(),
                     [](const ChoiceGroup& a, const ChoiceGroup& b) { return a.code < b.code; });
    return out;
}

void GroupEntry::load(const store::Table& ruvDef) {
    // Changes not yet saved are dropped, so loading twice does not double the list.
    items_.clear();
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        if (!isRow(ruvDef, r, code_, description_)) continue;
        items_.push_back({four(ruvDef.text(r, "gruppe")),
                          static_cast<int>(ruvDef.intOr0(r, "qanz")), ruvDef.trimmed(r, "disz"),
                          ruvDef.text(r, "sf_a_b").left(1)});
    }
}

int GroupEntry::find(const QString& code) const {
    const QString key = four(code);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].code == key) return static_cast<int>(i);
    }
    return -1;
}

void GroupEntry::append(const QString& code, int quota) {
    items_.push_back({four(code), quota, code_, QStringLiteral(" ")});
}

void GroupEntry::addMarked(const std::vector<QString>& codes, int quota) {
    for (const QString& c : codes) {
        // The list is searched again for each code, so a code marked twice is added once. A listed
        // group keeps its quota here, unlike in addTyped.
        if (find(c) < 0) append(c, quota);
    }
}

platform::Outcome GroupEntry::addTyped(const QString& typed, int quota, QString* shown) {
    const knockout::TypedGroup checked = knockout::checkTypedGroup(typed);
    // A refused or empty name leaves both the list and shown as they were.
    if (checked.refusal) return platform::refused(platform::toTell(*checked.refusal));
    if (checked.name.isEmpty()) return {};
    platform::Outcome out;
    if (checked.blanksReplaced) {
        out.messages.push_back(platform::toTell(knockout::kBlanksReplaced));
    }
    if (shown) *shown = checked.name;
    const int at = find(checked.name);
    if (at >= 0) {
        // Only the quota changes; the group keeps its place in the order and its stored sfAB.
        items_[at].quota = quota;
    } else {
        append(checked.name, quota);
    }
    return out;
}

void GroupEntry::remove(int row) {
    if (row >= 0 && row < static_cast<int>(items_.size())) items_.erase(items_.begin() + row);
}

void GroupEntry::reorder(const std::vector<int>& order) {
    std::vector<EntryItem> next;
    for (int i : order) {
        if (i >= 0 && i < static_cast<int>(items_.size())) next.push_back(items_[i]);
    }
    // The new order is taken only when its length matches: {2, 0, 1} turns A, B, C into C, A, B,
    // while {2, 0} changes nothing. Only the count is checked, so the caller has to name each old
    // position once.
    if (next.size() == items_.size()) items_ = std::move(next);
}

void GroupEntry::save(store::Table& ruvDef) const {
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        // Rows are only marked in this loop, so the record numbers stay put until pack removes
        // them all at once.
        if (isRow(ruvDef, r, code_, description_)) ruvDef.setDeleted(r, true);
    }
    ruvDef.pack();
    // Appending in list order keeps the ranking, since load reads the rows in stored order. An
    // empty list leaves the discipline without rows. Only the table object is changed here;
    // writing it to disk is left to the caller.
    for (const EntryItem& item : items_) {
        const int r = ruvDef.appendBlank();
        ruvDef.setText(r, "gruppe", item.code);
        ruvDef.setInteger(r, "qanz", item.quota);
        ruvDef.setText(r, "disz", code_);
        ruvDef.setText(r, "bemerkung", storedDescription(description_));
        ruvDef.setText(r, "sf_a_b", item.sfAB);
    }
}

}  // namespace bridge
