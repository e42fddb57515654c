#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "groups/renumbering.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"

// Forming round-robin groups by hand: the group list, the members of the group being edited and
// the participants still to be placed. Every change is written to tt_alle at once, and after
// every change each group touched holds exactly the start numbers "01".."n", so that the game
// table built later seats the players under the numbers the operator sees.
namespace groups {

struct GroupListRow {
    QString code;  // four characters
    int count = 0;
    bool built = false;         // registered in tt_ausw
    QString countText() const;  // " 5", "**" from 100 on
};

// One participant of the work list: a row of tt_alle, still free or already placed.
struct WorkRow {
    QString name, club, district, ak, ttr, gruppe, birthYear;
    bool available = true;
};

class GroupForming {
  public:
    // ttAlle stays owned by the caller (the screen's session) and must outlive this object.
    explicit GroupForming(store::Table& ttAlle);

    // The group list: one row per group code in use, marked when tt_ausw lists it. A group
    // created here without members is kept only while it is still the one being edited.
    void buildGroupList(const store::Table* ttAusw);
    const std::vector<GroupListRow>& groupList() const { return groups_; }
    int groupIndex(const QString& code) const;  // -1 when not listed

    // The work list, row for row with tt_alle.
    void buildWorkList();
    const std::vector<WorkRow>& workList() const { return work_; }

    const QString& current() const { return current_; }
    const std::vector<MemberRow>& members() const { return members_; }

    // Opens the group for editing. A group of more than 20 keeps its first 20 by start number;
    // the others leave it (group and start number blanked) and the message says how many.
    platform::Outcome pick(const QString& code);
    // Creates a group without members; an existing code is refused.
    platform::Outcome create(const QString& code);
    // The message that no group is open to add to.
    platform::Message noGroupMessage() const;
    // Adds the participant (row of tt_alle) as the last member of the current group.
    platform::Outcome add(int ttAlleRow);
    // Removes the members at the given positions (from 0) and numbers the rest 1..n.
    void remove(const std::vector<int>& positions);
    // Checks before the chooser opens; refused when there is nothing to move.
    platform::Outcome canMove(const std::vector<int>& positions) const;
    // Moves the members at the given positions to the target group; both groups are numbered
    // 1..n afterwards, the moved members after the target's own.
    platform::Outcome move(const std::vector<int>& positions, const QString& target);
    // Takes the order the member list shows as the start numbers (mover bars).
    platform::Outcome reorder(const std::vector<MemberRow>& rows);
    // Reloads the current group as stored, after another page changed its numbers.
    platform::Outcome reload();
    // The members of any group as stored, in start-number order.
    std::vector<MemberRow> membersOf(const QString& code) const;

  private:
    MemberRow memberOf(int row) const;
    void numberGroup(const QString& code);
    void setCount(const QString& code, int count);
    void save();

    store::Table& tt_;
    std::vector<GroupListRow> groups_;
    std::vector<WorkRow> work_;
    std::vector<MemberRow> members_;
    QString current_;
};

// The group-name proposal for an age class from the stored proposal of ak_xcode: the first
// candidate not in use, or empty when every candidate is taken.
QString proposeGroupName(const QString& stored, const QStringList& used);

}  // namespace groups
