/*
 * Keeps two ranked lists of groups, one feeding the main draw and one the consolation draw, and
 * counts the players they bring. gruppe_laden fills them from the table rows, the add, remove and
 * reorder methods change them in memory, and speichern turns them back into rows. A quota's sign
 * tells how to read it: zero or more counts places from the top, a negative one names the first
 * place taken. Row order is the ranking, so it has to survive loading and saving.
 */
#include "knockout/common/group_assignment.h"

#include <algorithm>

#include "store/compare.h"

namespace knockout {

namespace {

// A group missing from the selection gets size 0, and playersTaken then counts no players for it.
int sizeOf(const std::vector<SelectionRow>& selection, const QString& group) {
    for (const SelectionRow& row : selection) {
        if (row.group.trimmed() == group.trimmed()) return row.players.value_or(0);
    }
    return 0;
}

// The pointer goes into the vector, so it must not be kept across a push_back or erase.
AssignedGroup* find(std::vector<AssignedGroup>& list, const QString& group) {
    for (AssignedGroup& row : list) {
        if (row.group.trimmed() == group.trimmed()) return &row;
    }
    return nullptr;
}

QString fullText(const QString& draw, int capacity, int count) {
    return draw + QStringLiteral(" max Teiln. =  ") +
           QString::number(capacity).rightJustified(2, u' ') + QStringLiteral("     (gemeldet = ") +
           QString::number(count) + QStringLiteral(" )");
}

void removeAt(std::vector<AssignedGroup>& list, int row) {
    if (row >= 0 && row < static_cast<int>(list.size())) list.erase(list.begin() + row);
}

}  // namespace

// With 6 players, quota 2 takes min(6, 2) = 2. Quota -3 starts at place 3 and takes 6 - 3 + 1 = 4,
// or min(4, 2) = 2 with sameAsMain, as many as a main quota of 2. A group smaller than the start
// place gives 0.
int playersTaken(const AssignedGroup& row, bool sameAsMain) {
    const int g = row.players;
    if (g <= 0) return 0;
    if (row.quota >= 0) return std::min(g, row.quota);
    const int p = -row.quota;
    int taken = std::max(0, g - p + 1);
    if (sameAsMain) taken = std::min(taken, p - 1);
    return std::max(0, taken);
}

GroupAssignment::GroupAssignment(DrawKind kind, QString code)
    : kind_(kind), code_(std::move(code)) {}

int GroupAssignment::hauptCount() const {
    int n = 0;
    for (const AssignedGroup& row : haupt_) n += playersTaken(row, false);
    return n;
}

int GroupAssignment::trostCount() const {
    int n = 0;
    for (const AssignedGroup& row : trost_) n += playersTaken(row, !restTln_);
    return n;
}

void GroupAssignment::gruppe_laden(const store::Table& ruvDef,
                                   const std::vector<SelectionRow>& selection) {
    haupt_.clear();
    trost_.clear();
    const QString h = u'H' + code_, t = u'T' + code_;
    bool sameAsMain = false;
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        if (ruvDef.isDeleted(r)) continue;
        const QString disz = ruvDef.text(r, "Disz");
        const bool main = store::exactEquals(disz, h);
        if (!main && !store::exactEquals(disz, t)) continue;
        const QString group = ruvDef.trimmed(r, "Gruppe").trimmed();
        AssignedGroup row{group, static_cast<int>(ruvDef.intOr0(r, "QAnz")),
                          sizeOf(selection, group)};
        if (main) {
            haupt_.push_back(row);
        } else {
            trost_.push_back(row);
            // One marked row is enough to switch the whole list, as the setting is held once for
            // all consolation rows.
            if (ruvDef.text(r, "Q_Trost").trimmed() == kTrostQAnz) sameAsMain = true;
        }
    }
    // Without consolation rows the table tells nothing about the setting, so the former value
    // stays.
    if (!trost_.empty()) restTln_ = !sameAsMain;
    changed_ = false;
}

platform::Outcome GroupAssignment::addMarked(const std::vector<SelectionRow>& marked, int k) {
    const int capacity = drawCapacity(kind_);
    // Both counts are taken once, before anything is added, so the marked groups are judged by the
    // same state, and one full list does not stop the other.
    const bool hauptFull = hauptCount() >= capacity;
    const bool trostFull = trostCount() >= capacity;
    platform::Outcome out;
    QStringList full;
    if (hauptFull) full << fullText(QStringLiteral("Hauptrunde"), capacity, hauptCount());
    if (trostFull) full << fullText(QStringLiteral("Trostrunde"), capacity, trostCount());
    if (!full.isEmpty()) {
        out.messages.push_back(platform::toTell(full.join(QStringLiteral("\r\r")),
                                                QStringLiteral("max Teilnehmer erreicht !"),
                                                platform::Icon::Stop));
    }
    bool any = false;
    for (const SelectionRow& group : marked) {
        const int size = group.players.value_or(0);
        if (!hauptFull && !find(haupt_, group.group)) {
            haupt_.push_back({group.group.trimmed(), k, size});
            any = true;
        }
        if (!trostFull && !find(trost_, group.group)) {
            trost_.push_back({group.group.trimmed(), -(k + 1), size});
            any = true;
        }
    }
    if (any) changed_ = true;
    out.done = any;
    return out;
}

// With k = 2 a new group gets quotas 2 and -3 and size 4, so each draw counts two of its players.
// A row already there keeps its size and position.
void GroupAssignment::addTyped(const QString& group, int k) {
    if (AssignedGroup* row = find(haupt_, group))
        row->quota = k;
    else
        haupt_.push_back({group.trimmed(), k, 2 * k});
    if (AssignedGroup* row = find(trost_, group))
        row->quota = -(k + 1);
    else
        trost_.push_back({group.trimmed(), -(k + 1), 2 * k});
    changed_ = true;
}

void GroupAssignment::removeHaupt(int row) {
    removeAt(haupt_, row);
    changed_ = true;
}

void GroupAssignment::removeTrost(int row) {
    removeAt(trost_, row);
    changed_ = true;
}

void GroupAssignment::reorder(std::vector<AssignedGroup> haupt, std::vector<AssignedGroup> trost) {
    haupt_ = std::move(haupt);
    trost_ = std::move(trost);
    changed_ = true;
}

void GroupAssignment::speichern(store::Table& ruvDef) const {
    const QString h = u'H' + code_, t = u'T' + code_;
    bool any = false;
    for (int r = 0; r < ruvDef.recordCount(); ++r) {
        const QString disz = ruvDef.text(r, "Disz");
        if (!ruvDef.isDeleted(r) && (store::exactEquals(disz, h) || store::exactEquals(disz, t))) {
            ruvDef.setDeleted(r, true);
            any = true;
        }
    }
    // Packing waits until the loop is over, because it renumbers the records the loop is walking.
    if (any) ruvDef.pack();
    const auto append = [&](const AssignedGroup& g, const QString& disz, bool trost) {
        const int r = ruvDef.appendBlank();
        ruvDef.setText(r, "Disz", disz);
        ruvDef.setInteger(r, "QAnz", g.quota);
        ruvDef.setText(r, "Gruppe", g.group);
        ruvDef.setText(r, "x8_16er", kindText(kind_));
        if (trost && !restTln_) ruvDef.setText(r, "Q_Trost", kTrostQAnz);
    };
    // Appending in list order keeps the ranking, since gruppe_laden reads the rows in table order.
    for (const AssignedGroup& g : haupt_) append(g, h, false);
    for (const AssignedGroup& g : trost_) append(g, t, true);
}

}  // namespace knockout
