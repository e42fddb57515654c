#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "knockout/output/output_profile.h"
#include "platform/outcome.h"
#include "store/dbf_table.h"

class QWidget;

// The HTML page of a system's draws, row by row as its profile lays them out.
namespace knockout::output {

// The captions over the winner columns of a main draw of that many slots, as markup; the last,
// the champion's, empty.
QStringList htmlRoundNames(int size);

// The page; a section whose partitions the table lacks is left out. The tables are only read;
// players: the player list the names are looked up in, may be null.
QByteArray drawsPageBytes(const OutputProfile& profile, const store::Table& bracket,
                          const store::Table* players, const Shown& shown);

// Writes the page to the chosen path, cleaned as the save dialog's choice is; the outcome
// carries what the operator is told, a failure included. With an owner the lines go by in the
// echo window "HTML CODE" over it.
platform::Outcome writeDrawsPage(const OutputProfile& profile, const QString& chosenPath,
                                 const store::Table& bracket, const store::Table* players,
                                 const Shown& shown, QWidget* echoOwner = nullptr);

}  // namespace knockout::output
