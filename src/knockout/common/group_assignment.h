#pragma once

#include <QString>
#include <vector>

#include "knockout/common/discipline_kind.h"
#include "knockout/common/group_selection.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"

// Which groups feed the main and the consolation draw of one discipline, with how many players
// each, strongest group first; kept as rows of ruv_def ("H" or "T" + the discipline's code).
namespace knockout {

struct AssignedGroup {
    QString group;
    int quota = 0;    // q >= 0: places 1..q; -p: from place p on
    int players = 0;  // the group's size, 0 when unknown
    bool operator==(const AssignedGroup&) const = default;
};

// The players a row takes from a group of its size; `sameAsMain` (a consolation row whose
// `Q_Trost` is "Trost = Q-Anz") stops after p - 1 players.
int playersTaken(const AssignedGroup& row, bool sameAsMain);

inline const QString kTrostQAnz = QStringLiteral("Trost = Q-Anz");

class GroupAssignment {
  public:
    // `code`: the discipline's two digits (disciplineCode).
    GroupAssignment(DrawKind kind, QString code);

    const QString& code() const { return code_; }
    DrawKind kind() const { return kind_; }

    const std::vector<AssignedGroup>& haupt() const { return haupt_; }
    const std::vector<AssignedGroup>& trost() const { return trost_; }
    // `Check_Rest_Tln`: the consolation draw takes all remaining players of each group.
    bool restTln() const { return restTln_; }
    void setRestTln(bool all) { restTln_ = all; }
    // `Neu_or_Clear`: the lists changed since opening or the last save.
    bool changed() const { return changed_; }
    void markChanged() { changed_ = true; }

    // `teiln_zaehlen`.
    int hauptCount() const;
    int trostCount() const;

    // `gruppe_laden`: both lists from the discipline's rows in table order, each group's size
    // from the selection.
    void gruppe_laden(const store::Table& ruvDef, const std::vector<SelectionRow>& selection);

    // ">": the marked groups into both lists with the quotas k and -(k + 1), except into a list
    // that was full before, or that holds the group already. Tells of full lists.
    platform::Outcome addMarked(const std::vector<SelectionRow>& marked, int k);
    // "Hinzufügen / Ändern" with a checked name: sets the quota of the group's rows, or appends
    // it to both lists with the size 2 x k, since no game table tells it yet.
    void addTyped(const QString& group, int k);

    void removeHaupt(int row);
    void removeTrost(int row);
    // The lists in a new order, as the operator dragged them.
    void reorder(std::vector<AssignedGroup> haupt, std::vector<AssignedGroup> trost);

    // Replaces the discipline's rows of ruv_def by the lists (packed, not yet written).
    void speichern(store::Table& ruvDef) const;
    // The lists are what ruv_def holds now.
    void markSaved() { changed_ = false; }

  private:
    DrawKind kind_;
    QString code_;
    std::vector<AssignedGroup> haupt_, trost_;
    bool restTln_ = false;
    bool changed_ = false;
};

}  // namespace knockout
