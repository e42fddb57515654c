#pragma once

#include <QString>
#include <QStringView>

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
int t24e_1erzeugen(store::Table& ttAlle, const Qualifier& q, const QString& code,
                   const QString& pos);

// The fallback by name, age group, club and district; appends a bare row when nothing fits.
int t24e_2erzeugen(store::Table& ttAlle, const Qualifier& q, const QString& code,
                   const QString& pos);

// Appends a full copy of a row; returns the new row.
int appendCopy(store::Table& table, int row);

}  // namespace followup
