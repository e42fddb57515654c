#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "store/dbf_table.h"
#include "store/session.h"

// What the participant print dialog offers and what its lists and headings do, without windows.
namespace participants {

// The headline that makes the print dialog read the tournament name itself.
inline constexpr const char* kTournamentNameMissing = "===Turniername fehlt===";

struct GroupChoice {
    QString code;  // as stored, four characters
    int count = 0;
};

// Each group code of tt_alle once, in group-code order, with its number of rows; rows without
// a group are left out.
std::vector<GroupChoice> groupChoices(const store::Table& ttAlle);

// The chosen codes with the candidates appended in their order, those already chosen left out.
QStringList appendMissing(const QStringList& chosen, const QStringList& candidates);

// The dialog's main heading: the headline as given, or for kTournamentNameMissing the stored
// tournament name framed by one blank on each side (empty when none is stored). The settings
// table is read from the session when it is open there, else from its file.
QString mainHeading(const QString& headline, store::Session& session);

// "(A1)" when exactly one group is chosen, else empty; keepWidth keeps the code's trailing
// blanks inside the parentheses.
QString subHeading(const QStringList& chosen, bool keepWidth);

}  // namespace participants
