#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "store/dbf_table.h"

// Reading the round-robin groups out of the participant table.
namespace groups {

// Rows of tt_alle (from 0) whose group equals the code exactly (compared over the field width),
// in start-number order; deleted rows are left out. Equal start numbers keep record order.
std::vector<int> groupMembers(const store::Table& ttAlle, const QString& code);

// Every group code given to participants (blank codes left out), each once, as stored (four
// characters), in the order of the codes.
QStringList groupCodes(const store::Table& ttAlle);

}  // namespace groups
