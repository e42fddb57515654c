#pragma once

#include <QString>
#include <vector>

#include "platform/outcome.h"
#include "store/dbf_table.h"

// The group entry of one discipline (page 5): the groups that feed its draw, strongest first,
// with their quotas, kept as a list until they are saved into ruv_def.
namespace bridge {

struct EntryItem {
    QString code;  // four characters
    int quota = 0;
    QString disz;
    QString sfAB;  // carried through as stored
};

struct ChoiceGroup {
    QString code;  // as stored in tt_ausw
    int seats = 0;
};

// ruv_def as page 5 creates it when missing: the first ten fields of the full layout.
store::Layout shortRuvDefLayout();

// The groups of tt_ausw that page 5 offers, in plain character-code order of their codes:
// every group with seats when all is set, else those whose first ruv_def row (rows taken in
// order of group code, rows of one group in stored order) belongs to the chosen code or that
// have no row.
std::vector<ChoiceGroup> choiceList(const store::Table& ttAusw, const store::Table* ruvDef,
                                    const QString& code, bool all);

class GroupEntry {
  public:
    GroupEntry(QString code, QString description)
        : code_(std::move(code)), description_(std::move(description)) {}

    // The discipline's rows (exact code, trimmed description) in stored order.
    void load(const store::Table& ruvDef);

    const std::vector<EntryItem>& items() const { return items_; }
    int find(const QString& code) const;  // by four characters, -1 when not listed

    // ">": each marked group not yet listed goes to the end with the quota.
    void addMarked(const std::vector<QString>& codes, int quota);
    // "Hinzufügen / Ändern": the typed name checked; a listed group only takes the quota.
    // The outcome's messages: the refusal, or the note on replaced blanks; shown is the name
    // the text box shows afterwards.
    platform::Outcome addTyped(const QString& typed, int quota, QString* shown);
    void remove(int row);
    // The operator dragged the rows into this order (old positions, top to bottom).
    void reorder(const std::vector<int>& order);

    // Replaces the discipline's rows of ruv_def by the list (packed), in list order.
    void save(store::Table& ruvDef) const;

  private:
    void append(const QString& code, int quota);

    QString code_;
    QString description_;
    std::vector<EntryItem> items_;
};

}  // namespace bridge
