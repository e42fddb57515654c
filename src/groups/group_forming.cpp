/*
 * Forms groups in three in-memory views beside the participant table tt_: groups_ is the group
 * list, work_ mirrors the table row for row, and members_ holds the group named by current_.
 * pick() or create() sets the current group, and add(), remove() and move() then work on it. These
 * three index work_ by table row without a bounds check, so buildWorkList() has to run first and
 * again whenever the table gains rows. An edit goes into tt_ and is saved before the count in
 * groups_ follows.
 */
#include "groups/group_forming.h"

#include <algorithm>

#include "groups/group_members.h"
#include "platform/outcome.h"
#include "store/compare.h"

namespace groups {

namespace {

const QString kAchtung = QStringLiteral("ACHTUNG:");

using platform::Outcome;
using platform::refused;
using platform::toTell;

// The limit is spelled out in this text and again in pick(), so a change to kMaxGroupSize has to
// be carried into both by hand.
platform::Message groupFull() {
    return toTell(QStringLiteral("Die maximale Anzahl ist 20 Teilnehmer pro Gruppe "
                                 "!!\n\n    ( bei 5-Gewinnsätzen noch 18 Teilnehmer.)"),
                  kAchtung);
}

// Start numbers are sorted as text, so 2 must become "02" to come before "10".
QString number2(int n) {
    return QString::number(n).rightJustified(2, u'0');
}

// Cuts or pads to exactly four characters: "A1" becomes "A1  " and "ABCDE" becomes "ABCD". Codes
// are compared over the field width, so a code from outside goes through here before it is looked
// up or stored.
QString pad4(const QString& code) {
    return code.left(4).leftJustified(4, u' ');
}

}  // namespace

QString GroupListRow::countText() const {
    return count >= 100 ? QStringLiteral("**") : QString::number(count).rightJustified(2, u' ');
}

GroupForming::GroupForming(store::Table& ttAlle) : tt_(ttAlle) {}

// Counts come from the participant table, not from the old list. Without ttAusw no group is marked
// as built.
void GroupForming::buildGroupList(const store::Table* ttAusw) {
    std::vector<GroupListRow> rows;
    for (const QString& code : groupCodes(tt_)) {
        GroupListRow row{pad4(code), static_cast<int>(groupMembers(tt_, code).size()), false};
        if (ttAusw) {
            for (int r = 0; r < ttAusw->recordCount(); ++r) {
                if (!ttAusw->isDeleted(r) && store::exactEquals(ttAusw->text(r, "gruppe"), code)) {
                    row.built = true;
                }
            }
        }
        rows.push_back(row);
    }
    // A group that is being edited and has no members yet lives on in the list.
    if (!current_.trimmed().isEmpty() && members_.empty()) {
        // The current group may already be in the list through the table, and the search keeps it
        // from getting a second row.
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const GroupListRow& r) {
            return store::exactEquals(r.code, current_);
        });
        if (at == rows.end()) rows.push_back({current_, 0, false});
    }
    groups_ = rows;
}

// Expects a code already padded by pad4().
int GroupForming::groupIndex(const QString& code) const {
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        if (store::exactEquals(groups_[i].code, code)) return static_cast<int>(i);
    }
    return -1;
}

// Deleted rows get an entry too, marked as not available, because the index into work_ has to stay
// equal to the record number in tt_.
void GroupForming::buildWorkList() {
    work_.clear();
    for (int r = 0; r < tt_.recordCount(); ++r) {
        // The values follow the field order of WorkRow. They are all strings, so a swapped pair
        // would still compile.
        WorkRow w{tt_.text(r, "name"),    tt_.text(r, "verein"), tt_.text(r, "bezirk"),
                  tt_.text(r, "ak"),      tt_.text(r, "ttr"),    tt_.text(r, "gruppe"),
                  tt_.text(r, "geb_jahr")};
        w.available = !tt_.isDeleted(r) && w.gruppe.trimmed().isEmpty();
        work_.push_back(w);
    }
}

// The record number goes along as the last value; remove() and move() use it to find the
// participant again.
MemberRow GroupForming::memberOf(int row) const {
    return {tt_.text(row, "name"), tt_.text(row, "verein"), tt_.text(row, "bezirk"),
            tt_.text(row, "ak"),   tt_.text(row, "ttr"),    row};
}

void GroupForming::save() {
    tt_.save();
}

// A code that is not listed yet is appended at the end, out of order until the next
// buildGroupList(). A blank code adds nothing.
void GroupForming::setCount(const QString& code, int count) {
    const int i = groupIndex(code);
    if (i >= 0) {
        groups_[static_cast<std::size_t>(i)].count = count;
    } else if (!code.trimmed().isEmpty()) {
        groups_.push_back({pad4(code), count, false});
    }
}

// Gives the group's members (in start-number order) the numbers 1..n and returns nothing;
// members without a number come first, as the order of the start numbers puts them.
void GroupForming::numberGroup(const QString& code) {
    // The rows are collected in the order of the old numbers before any is rewritten. "01", "03",
    // "04" thus become "01", "02", "03" with the players' order kept.
    const std::vector<int> rows = groupMembers(tt_, code);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString want = number2(static_cast<int>(i) + 1);
        // Equal numbers are not written, so pick() on a group already in order gives the table no
        // change to save from here.
        if (tt_.text(rows[i], "lfdnr") != want) tt_.setText(rows[i], "lfdnr", want);
    }
}

// With 23 rows the first 20 become members_, the last 3 lose group and start number, and the
// message reports 3.
Outcome GroupForming::pick(const QString& code) {
    current_ = pad4(code);
    members_.clear();
    const std::vector<int> rows = groupMembers(tt_, current_);
    int dropped = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        // pick() also works while work_ is empty or shorter than the table, hence the check.
        if (static_cast<std::size_t>(r) < work_.size())
            work_[static_cast<std::size_t>(r)].available = false;
        if (i < static_cast<std::size_t>(kMaxGroupSize)) {
            members_.push_back(memberOf(r));
            continue;
        }
        // Without its group a start number would only collide with the next group it joins.
        tt_.setBlank(r, "gruppe");
        tt_.setBlank(r, "lfdnr");
        if (static_cast<std::size_t>(r) < work_.size())
            work_[static_cast<std::size_t>(r)].gruppe.clear();
        ++dropped;
    }
    // Runs after the surplus rows are blanked, so it finds and numbers just the members that stay.
    numberGroup(current_);
    if (tt_.isModified()) save();
    setCount(current_, static_cast<int>(members_.size()));
    Outcome done;
    if (dropped > 0) {
        done.messages.push_back(toTell(
            QStringLiteral(
                "max 20 Teilnehmer pro Gruppe erlaubt !!\n\n(%1 Gruppen-Zuordnungen gelöscht ! )")
                .arg(dropped, 3),
            kAchtung));
    }
    return done;
}

Outcome GroupForming::reload() {
    if (current_.trimmed().isEmpty()) return {};
    return pick(current_);
}

// Nothing is written to the table here: the group exists just in groups_ and current_ until add()
// gives it a member. A refusal comes before any change, so the group being edited stays open.
Outcome GroupForming::create(const QString& code) {
    const QString c = pad4(code);
    if (groupIndex(c) >= 0) {
        return refused(
            toTell(QStringLiteral("Gruppe: '%1'  schon vorhanden !!").arg(c.trimmed()), kAchtung));
    }
    groups_.push_back({c, 0, false});
    members_.clear();
    current_ = c;
    return {};
}

platform::Message GroupForming::noGroupMessage() const {
    return toTell(
        groups_.empty()
            ? QStringLiteral("Es wurde noch kein Gruppenname festgelegt !\n\nUnten bei 'Neue "
                             "Gruppe' Name eintragen, mit RETURN abschließen.\nDanach können "
                             "Teilnehmer dieser Gruppe zugeteilt werden.")
            : QStringLiteral("Noch kein Gruppenname festgelegt, oder keine Gruppe ausgewählt !!"),
        kAchtung);
}

Outcome GroupForming::add(int ttAlleRow) {
    if (current_.trimmed().isEmpty()) return refused(noGroupMessage());
    // A row outside the table is refused without a message.
    if (ttAlleRow < 0 || ttAlleRow >= tt_.recordCount()) return {false, {}};
    if (static_cast<int>(members_.size()) >= kMaxGroupSize) return refused(groupFull());
    WorkRow& w = work_[static_cast<std::size_t>(ttAlleRow)];
    w.available = false;
    w.gruppe = current_;
    // Appending comes first because the new size is the start number: after five members the sixth
    // gets "06".
    members_.push_back(memberOf(ttAlleRow));
    tt_.setText(ttAlleRow, "gruppe", current_);
    tt_.setText(ttAlleRow, "lfdnr", number2(static_cast<int>(members_.size())));
    save();
    setCount(current_, static_cast<int>(members_.size()));
    return {};
}

// Positions may come unsorted, repeated or out of range. Duplicates are dropped first, since
// erasing position 2 twice would also take the member that moved up into it.
void GroupForming::remove(const std::vector<int>& positions) {
    std::vector<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // Working from the back keeps the remaining positions valid: for 1 and 3, erasing 3 first
    // leaves position 1 where it was.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        if (*it < 0 || *it >= static_cast<int>(members_.size())) continue;
        const int r = members_[static_cast<std::size_t>(*it)].ttAlleRow;
        tt_.setBlank(r, "gruppe");
        tt_.setBlank(r, "lfdnr");
        WorkRow& w = work_[static_cast<std::size_t>(r)];
        w.available = true;
        w.gruppe.clear();
        members_.erase(members_.begin() + *it);
    }
    // The survivors are numbered by their place in members_, so removing positions 1 and 3 of five
    // gives the rest "01", "02", "03".
    for (std::size_t i = 0; i < members_.size(); ++i) {
        tt_.setText(members_[i].ttAlleRow, "lfdnr", number2(static_cast<int>(i) + 1));
    }
    save();
    setCount(current_, static_cast<int>(members_.size()));
}

Outcome GroupForming::canMove(const std::vector<int>& positions) const {
    if (members_.empty()) {
        return refused(
            toTell(QStringLiteral("keine Teilnehmer vorhanden !"), QStringLiteral("INFO:")));
    }
    if (positions.empty()) {
        return refused(toTell(QStringLiteral("keine Teilnehmer zum verschieben markiert !"),
                              QStringLiteral("INFO:")));
    }
    return {};
}

Outcome GroupForming::move(const std::vector<int>& positions, const QString& target) {
    const QString t = pad4(target);
    if (store::exactEquals(t, current_)) {
        return refused(toTell(QStringLiteral("Abbruch da eigene Gruppe !!! ")));
    }
    // Ascending order lets the moved members keep their order among themselves in the target.
    std::vector<int> sorted = positions;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const int targetCount = static_cast<int>(groupMembers(tt_, t).size());
    // The move is refused as a whole before anything is written: 18 in the target and 3 marked
    // make 21, so nobody moves.
    if (targetCount + static_cast<int>(sorted.size()) > kMaxGroupSize) return refused(groupFull());
    int next = targetCount;
    for (const int p : sorted) {
        if (p < 0 || p >= static_cast<int>(members_.size())) continue;
        const int r = members_[static_cast<std::size_t>(p)].ttAlleRow;
        tt_.setText(r, "gruppe", t);
        // Numbering goes on after the target's own members: with 4 there, the moved ones get "05",
        // "06" and so on.
        tt_.setText(r, "lfdnr", number2(++next));
        work_[static_cast<std::size_t>(r)].gruppe = t;
    }
    // Both groups are numbered without gaps, so a later addition gets a free number.
    numberGroup(t);
    numberGroup(current_);
    save();
    // next has counted the members really moved, without positions that were skipped. A target not
    // listed yet gets its row here.
    setCount(t, next);
    // members_ still holds the moved players at this point; picking the group again reads it
    // afresh from the table.
    return pick(current_);
}

std::vector<MemberRow> GroupForming::membersOf(const QString& code) const {
    std::vector<MemberRow> out;
    for (const int r : groupMembers(tt_, pad4(code))) out.push_back(memberOf(r));
    return out;
}

Outcome GroupForming::reorder(const std::vector<MemberRow>& rows) {
    // members_ is replaced just when a renumbered list comes back; otherwise it stays and the
    // caller gets the refusal.
    const std::optional<std::vector<MemberRow>> written = lfdnr_erneuern(tt_, rows);
    if (!written) return refused(incompleteOrderMessage());
    members_ = *written;
    return {};
}

// The stored name is tried first, then variants by its length. "J15A" leads to "J15B" up to
// "J15Z", "J151" to "J152" up to "J159", and "AB1" to "AB2" up to "AB9". A two-character name is
// replaced entirely by "02" to "99", and a single character has no variants.
QString proposeGroupName(const QString& stored, const QStringList& used) {
    const QString p = pad4(stored);
    const QString core = p.trimmed();
    QStringList candidates{p};
    if (core.size() == 4) {
        const bool letters = core.at(3) == u'A';
        for (char16_t c = letters ? u'B' : u'2'; c <= (letters ? u'Z' : u'9'); ++c) {
            candidates << core.left(3) + QChar(c);
        }
    } else if (core.size() == 3) {
        for (char16_t c = u'2'; c <= u'9'; ++c) candidates << pad4(core.left(2) + QChar(c));
    } else if (core.size() == 2) {
        for (int n = 2; n <= 99; ++n) candidates << pad4(number2(n));
    }
    for (const QString& c : candidates) {
        const bool taken = std::any_of(used.begin(), used.end(),
                                       [&](const QString& u) { return store::exactEquals(u, c); });
        if (!taken) return c;
    }
    return {};
}

}  // namespace groups
