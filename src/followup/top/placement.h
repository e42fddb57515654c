#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

#include "followup/top/standings_places.h"
#include "store/dbf_table.h"

// Putting qualified players into the participant rows of a new group. A player stands in
// tt_alle once per group he plays in: a free row of his (no group) is taken before a copy of
// his row is made, so that building a stage again adds no rows.
namespace followup {

// Whether an internal number names a person: not blank, and not the "-" that the rating list
// leaves for a player without one.
bool hasIdentity(QStringView internalNr);

// Frees the rows of the group (code compared over the four characters): group and position
// blanked. Returns the number of rows freed.
int releaseGroup(store::Table& ttAlle, const QString& code);

// Places the qualifier into the group at the position ("01" ..): by internal number and age
// group, else by name (t24e_2erzeugen). Returns the row that now holds him.
int t24e_1erzeugen(store::Table& ttAlle, const StandingsPlace& q, const QString& code,
                   const QString& pos);

// Places the qualifiers of a stage one after the other as t24e_1erzeugen does, with the rows
// found by internal number in one pass over tt_alle instead of one pass per qualifier. Rows
// appended meanwhile (copies, bare rows) are taken in before the next qualifier is placed; the
// internal numbers of the rows already taken in must not change while the placer is used.
class Placer {
  public:
    explicit Placer(store::Table& ttAlle) : t_(ttAlle) {}
    int place(const StandingsPlace& q, const QString& code, const QString& pos);

  private:
    void takeInNewRows();

    store::Table& t_;
    QHash<QString, std::vector<int>> rowsByInternalNr_;  // without trailing blanks, rows ascending
    int takenIn_ = 0;
};

// The fallback by name, age group, club and district; appends a bare row when nothing fits.
int t24e_2erzeugen(store::Table& ttAlle, const StandingsPlace& q, const QString& code,
                   const QString& pos);

// Appends a full copy of a row; returns the new row.
int appendCopy(store::Table& table, int row);

}  // namespace followup
